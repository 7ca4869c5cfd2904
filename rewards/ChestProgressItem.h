#pragma once
#include "engine/scene/Node.h"

namespace Engine {
class Image;
}

// One segment of the chest star bar, between two chest marks. It fills at
// 1/25 per star above MinLimit, so it is full 25 stars above it, and shows
// its tick once full.
class ChestProgressItem : public Engine::Node {
public:
    // A segment covering the bar's x range [left, right] for star counts
    // (minLimit, maxLimit].
    ChestProgressItem(std::string name, float left, float right, int minLimit, int maxLimit);

    // Empty fill, tick hidden.
    void Init();
    // Fills for `score` stars; nothing when `score` is not above MinLimit.
    void Load(int score);
    // Sizes the fill from its fill amount.
    void Layout() override;

    Engine::Image* Overlay = nullptr;
    Engine::Image* Tick = nullptr;
    int MinLimit = 0;
    int MaxLimit = 25;

private:
    float width_;
};
