#pragma once

namespace Engine {
class Button;
}

// Keeps a watch-video button honest: tappable with "Watch" while a video is
// ready, dimmed with "Loading..." while none is (a provider that never
// answers leaves it so, and nothing else waits on it). Offline it stays
// tappable, so the tap can say that the network is missing.
class VideoButtonState {
public:
    static void Refresh(Engine::Button& button);
};
