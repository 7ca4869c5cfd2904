#pragma once
#include <memory>

#include "engine/scene/Node.h"

namespace Engine {
class Image;
class Tween;
}  // namespace Engine

// A spinning waiting indicator over a dimmed screen, shown while the game
// waits for something the player asked for.
class BusyDialog : public Engine::Node {
public:
    BusyDialog();
    void Show();
    void Hide();

    Engine::Image* Loader = nullptr;

private:
    std::shared_ptr<Engine::Tween> spin_;
};
