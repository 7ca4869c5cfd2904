#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace Engine {
class Text;
class Tween;
}  // namespace Engine
class ChestProgressItem;

// The star bar with its chest marks, shown between questions and at the
// level end: a star marker slides along the bar to the level's stars (at 87,
// 300, 523 and 600 units for 25, 50, 75 and 100 stars, the places of the
// marks) while its label counts up and the segments fill. It only moves
// forward; Init resets it for a new level.
class ChestProgress : public Engine::Node {
public:
    static constexpr float TrackLength = 600;

    ChestProgress();

    // Empty segments, the marker at the start showing "0".
    void Init();
    // Moves the marker and the count to the running level's stars.
    void Load();

    // Where the marker stands for a star total (capped at 100).
    static float MarkerXFor(int total);

    std::vector<ChestProgressItem*> Items;
    Engine::Node* StarRT = nullptr;
    Engine::Text* StarLabel = nullptr;
    // Seconds of marker travel per 10 units of distance.
    float ProgressSpeed = 0.05f;

    int LastScore() const { return _lastScore; }

private:
    void ShowCount(int count);
    void StopMoving();

    int _lastScore = 0;
    int shownCount_ = 0;
    std::shared_ptr<Engine::Tween> move_;
    std::shared_ptr<Engine::Tween> count_;
};
