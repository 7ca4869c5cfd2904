#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "economy/EarnFlightDurations.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Node.h"

class EarnItem;
class EarnText;

// The flying reward items of the whole game: a pool of 120 items and 20
// floating texts made once and reused. Rewards fly coins, gems or stars from
// a source to a top-bar field (the caller pays when they arrive); spend
// buttons fly them into the button before the bought action runs. Positions
// are world points (WorldSpace). The manager covers the canvas above every
// screen and never takes a tap.
class EarnItemManager : public Engine::Node {
public:
    static constexpr int ItemPoolSize = 120;
    static constexpr int TextPoolSize = 20;
    static constexpr int MaxShownItems = 20;
    static constexpr int MaxItemsWithText = 5;
    static constexpr float SpreadRadius = 0.8f;
    static constexpr float SpreadRadiusWithText = 0.5f;
    static constexpr float AlphaWithText = 0.6f;

    EarnItemManager();

    // The timings the next animations use.
    void SetUp(float appearDurationMin, float appearDurationMax, float moveDurationMin, float moveDurationMax);

    // Flies min(count, 20) items of kind `img` (0 star, 1 coin, 2 gem) from
    // around `startPos` to `target`, using the first items of the pool
    // whatever they are doing. `onUpdateCallback` runs as each arrives,
    // `onCompleteCallback` once, after the last. A count of 0 or less does
    // nothing and runs no callback.
    void Show(int img, Engine::Vec2 startPos, Engine::Vec2 target, int count, std::function<void()> onUpdateCallback,
              std::function<void()> onCompleteCallback);
    // Flies up to five half-transparent items from idle pool items, with a
    // floating "+count" rising from `startPos`; callbacks as in Show.
    void ShowWithText(int img, Engine::Vec2 startPos, Engine::Vec2 target, int count,
                      std::function<void()> onUpdateCallback, std::function<void()> onCompleteCallback);

    // Where the pool lives.
    Engine::Node* Container = nullptr;
    EarnFlightDurations Durations;

    const std::vector<EarnItem*>& Items() const { return _itemArray; }
    const std::vector<EarnText*>& Texts() const { return _textArray; }

private:
    // Starts the flights of `items`, counting arrivals for the callbacks.
    void Fly(const std::vector<EarnItem*>& items, int img, Engine::Vec2 startPos, Engine::Vec2 target,
             float spreadRadius, float startAlpha, std::function<void()> onUpdateCallback,
             std::function<void()> onCompleteCallback);
    // A random point inside a circle of `radius` around the origin.
    static Engine::Vec2 RandomPointInCircle(float radius);

    std::vector<EarnItem*> _itemArray;
    std::vector<EarnText*> _textArray;
};
