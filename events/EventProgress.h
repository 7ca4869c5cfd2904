#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace Engine {
class Text;
class Tween;
}  // namespace Engine
class EventProgressItem;

// The event's progress bar: three reward steps along a 560-unit track and a
// marker that slides to the share of the event's levels finished, its label
// counting the levels while the steps it passes fill.
class EventProgress : public Engine::Node {
public:
    static constexpr float TrackLength = 560;

    EventProgress();

    // Sets the bar up for an event category of `total` questions: the steps
    // at a third, two thirds and all of its levels, the marker at the start.
    void Init(int total);
    // Moves the marker and the count to the player's event level.
    void Load();
    // Moves them to `eventLevel` (Load with the record's value).
    void LoadLevel(int eventLevel);

    // Where the marker stands after `eventLevel` of `levelCount` levels.
    static float MarkerXFor(int eventLevel, int levelCount);

    std::vector<EventProgressItem*> Items;
    Engine::Node* AnchorRT = nullptr;
    Engine::Text* AnchorLabel = nullptr;
    // Seconds of marker travel per 10 units of distance.
    float ProgressSpeed = 0.05f;

    int LastScore() const { return _lastScore; }
    int LevelCount() const { return _levelCount; }

private:
    void ShowCount(int count);
    void StopMoving();

    int _lastScore = 0;
    int _levelCount = 0;
    std::shared_ptr<Engine::Tween> move_;
    std::shared_ptr<Engine::Tween> count_;
};
