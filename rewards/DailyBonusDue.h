#pragma once
#include <chrono>
#include <string>

class GameData;

// When the daily bonus screen is due on the way to the home screen: never
// while the daily bingo takes its place (DailyBonusChestFeature = 1), never
// for a new player (level 1 or less and event level below 2), otherwise
// once the stored moment (DAILY_BONUS_TIMESTAMP, the next UTC midnight after
// the last bonus) is reached. A stored text that cannot be read, or a moment
// more than a day ahead (only a clock set back gives one), counts as due and
// is logged, so the bonus is never blocked for days.
class DailyBonusDue {
public:
    using UtcTime = std::chrono::system_clock::time_point;

    // Applies the rule to the player and the stored moment; clears the
    // stored moment once it has been reached, as the screen's Load sets the next.
    static bool Check(const GameData& record);
    // The stored-moment part of the rule alone.
    static bool IsReached(const std::string& stored, UtcTime now);
};
