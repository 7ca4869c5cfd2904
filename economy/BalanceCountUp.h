#pragma once
#include <functional>
#include <memory>

namespace Engine {
class Tween;
}
class IconValue;

// Counts the number of one top-bar field to a new balance: the shown number
// runs to the balance over half a second while the number gets a scale
// punch, as big as the change, that settles back to its normal size. A new
// count started during one takes over from the number shown at that moment.
class BalanceCountUp {
public:
    static constexpr float Duration = 0.5f;
    static constexpr float PunchStrength = 0.3f;
    // The punch swings with the size of the change, but no faster than this:
    // past it the frames only show a jitter.
    static constexpr int MaxVibrato = 20;

    // `readBalance` gives the record's balance, read again when the count
    // ends so the field finishes on the balance of that moment.
    BalanceCountUp(IconValue& field, std::function<int()> readBalance);

    // Starts the count from the shown number to the balance. Does nothing
    // when they are equal; a field that does not show a whole number is
    // logged and set to the balance at once.
    void CountToBalance();
    // Stops any count and shows the balance at once.
    void ShowBalanceNow();
    bool IsCounting() const;

private:
    void StopCount();

    IconValue& field_;
    std::function<int()> readBalance_;
    std::shared_ptr<Engine::Tween> count_;
    std::shared_ptr<Engine::Tween> punch_;
};
