#pragma once
#include <functional>

namespace Engine {
class Button;
class Node;
}  // namespace Engine

// The next-level and home buttons of the chest screens, anchored at the
// screen's horizontal centre: parked just off the right and left edges, or
// slid in to x = 182 and x = −182. Running slides are stopped before any new
// placement, so a slide still under way never undoes it.
class ChestSceneButtons {
public:
    static constexpr float ShownX = 182;
    static constexpr float SlideSeconds = 0.25f;
    static constexpr float ButtonY = -780;
    static constexpr float ButtonWidth = 320;
    static constexpr float ButtonHeight = 160;

    // Makes both buttons on `scene`, wired to the two actions.
    void Create(Engine::Node& scene, std::function<void()> onNext, std::function<void()> onHome);
    // Both just off screen (next right, home left).
    void PlaceOffScreen();
    // Both slide in after `delay`; the next-level slide plays
    // Left_Right_Button_Appear as it starts.
    void SlideIn(float delay = 0);
    // Whether both stand at their slid-in places.
    bool AreIn() const;

    Engine::Button* NextLevelButton = nullptr;
    Engine::Button* HomeButton = nullptr;

private:
    void StopBoth();
};
