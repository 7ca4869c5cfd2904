#pragma once
#include <functional>

#include "shell/audio/AudioManager.h"

namespace Engine {
class Node;
}

// The paid-for animation of a spend button: input off, fifteen coins or gems
// drop from 1.5 units above the button into it with the spend sound, then
// input on again and the bought action runs. The price is already paid when
// it starts.
class SpendAnimation {
public:
    static constexpr int ItemCount = 15;
    static constexpr float DropHeight = 1.5f;
    static constexpr float Duration = 0.5f;

    // Plays the drop of item kind `kind` into `button` and then runs
    // `arrived`. Input is released even when the button is gone by then.
    static void Play(Engine::Node& button, int kind, AudioManager::Names sound, std::function<void()> arrived);
};
