#pragma once
#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace Engine {
class Button;
class Image;
class Text;
class Tween;
}  // namespace Engine

// One reward step of the event's progress bar: a segment of the bar that
// fills over the step's levels (MinLimit, MaxLimit], its chest (closed until
// claimed, then open) and the label of the level that reaches it. The
// segment's fill is also the step's claim control: it takes taps while the
// step waits to be claimed, and the waiting chest shakes.
class EventProgressItem : public Engine::Node {
public:
    // A segment over the bar's x range [left, right].
    EventProgressItem(std::string name, float left, float right);

    // Step `index` (1 to 3) over the levels (min, max]: empty, closed chest,
    // the label showing `max`.
    void Init(int index, int min, int max);
    // Fills for `score` event levels; a full step stays full.
    void Load(int score);
    // The step waits to be claimed: full, the fill takes taps, the chest shakes.
    void CloseChestAnim();
    // The step is claimed: the open chest shows; the fill stays full and takes no taps.
    void ShowOpenChest();
    // Sizes the fill from its fill amount.
    void Layout() override;

    Engine::Image* OpenChest = nullptr;
    Engine::Image* CloseChest = nullptr;
    Engine::Button* Overlay = nullptr;
    Engine::Text* Value = nullptr;
    int MinLimit = 0;
    int MaxLimit = 0;
    int Index = 0;

    bool Shaking() const;

private:
    void StopShake();

    float width_;
    std::shared_ptr<Engine::Tween> shake_;
};
