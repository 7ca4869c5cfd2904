#pragma once
#include <functional>
#include <memory>

namespace Engine {
class Image;
class Node;
class Tween;
}  // namespace Engine

// How every dialog comes and goes: its overlay fades in to the dialog dim
// while its panel grows from nothing with an overshoot, and both leave in
// 0.1 s. A new opening or closing stops the one under way, so the newest wins.
class DialogMotion {
public:
    // The dim fades in over `fadeSeconds`, the panel grows in 0.25 s.
    void In(Engine::Image& overlay, Engine::Node& panel, float fadeSeconds);
    // The dim fades out and the panel shrinks; `done` runs once it is gone.
    void Out(Engine::Image& overlay, Engine::Node& panel, std::function<void()> done);

private:
    void Stop();

    std::shared_ptr<Engine::Tween> overlayTween_;
    std::shared_ptr<Engine::Tween> panelTween_;
};
