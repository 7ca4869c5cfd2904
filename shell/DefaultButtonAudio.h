#pragma once

namespace Engine {
class Button;
}

// Gives a button the standard click sound: attached once, it adds a click
// handler that plays Button_Click without looping.
class DefaultButtonAudio {
public:
    static void Attach(Engine::Button& button);
};
