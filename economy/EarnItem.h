#pragma once
#include <array>
#include <functional>
#include <memory>

#include "economy/EarnFlightDurations.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Node.h"

namespace Engine {
class Image;
class Sequence;
}  // namespace Engine

// One flying reward item of the pool: a star, coin or gem picture that pops
// up at a start point, flies to a target while shrinking and fading, and
// hides itself on arrival. Positions are world points (WorldSpace).
class EarnItem : public Engine::Node {
public:
    static constexpr int StarKind = 0;
    static constexpr int CoinKind = 1;
    static constexpr int GemKind = 2;
    static constexpr int KindCount = 3;
    static constexpr float ItemSize = 128;

    EarnItem();

    // One picture per kind, in kind order (star, coin, gem).
    std::array<Engine::Image*, KindCount> Items{};
    EarnFlightDurations Durations;

    static bool IsKind(int index) { return index >= 0 && index < KindCount; }

    // Flies picture `index` from `startPos` to `targetPosition`: scale 0 to 1
    // (InOutBack) over a drawn appear time, then over a drawn move time it
    // moves (InOutQuad), shrinks to half (InOutQuad) and fades out; when the
    // fade ends it hides and runs `callback`. `startAlpha` is the picture's
    // opacity at the start. A flight already running is cut short first (its
    // callback runs at once, so whoever waited for it is never left hanging).
    void AppearAndMoveTo(int index, Engine::Vec2 startPos, Engine::Vec2 targetPosition,
                         std::function<void()> callback, float startAlpha = 1.0f);

    // Ends a running flight where it is: the item hides and the flight's
    // callback is handed back (empty when none was running) for the caller to run.
    std::function<void()> CutShort();
    bool IsFlying() const { return static_cast<bool>(flight_); }

private:
    void Arrive();

    std::shared_ptr<Engine::Sequence> flight_;
    std::function<void()> arrival_;
};
