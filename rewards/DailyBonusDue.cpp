/*
 * Decides whether the daily bonus screen should appear now. Check rules out players who do not
 * qualify, then lets IsReached compare the stored moment with the clock.
 */
#include "rewards/DailyBonusDue.h"

#include "engine/core/IsoTime.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/presets/Presets.h"
#include "foundation/save/GameData.h"

namespace {
constexpr auto LongestWait = std::chrono::hours(24);
}

bool DailyBonusDue::IsReached(const std::string& stored, UtcTime now) {
    if (stored.empty()) return true;
    const auto due = Engine::IsoTime::Parse(stored);
    if (!due) {
        Engine::Log::Error("The stored daily bonus time '" + stored + "' is unreadable; the bonus is due");
        return true;
    }
    // The next UTC midnight is at most 24 hours away, so exactly 24 hours still counts as a normal
    // wait.
    if (*due - now > LongestWait) {
        Engine::Log::Warning("The stored daily bonus time " + stored +
                             " lies more than a day ahead (the clock went back); the bonus is due");
        return true;
    }
    return now >= *due;
}

bool DailyBonusDue::Check(const GameData& record) {
    if (Presets::Int("DailyBonusChestFeature").Value == 1) return false;
    // Either counter is enough to qualify: level 2, or event level 2 while still on level 1.
    if (record.Level <= 1 && record.EventLevel < 2) return false;
    auto& prefs = NativeData::Instance();
    const std::string stored = prefs.GetKey<std::string>(PrefKeys::DAILY_BONUS_TIMESTAMP, std::string());
    if (!IsReached(stored, Engine::Clock::Instance().UtcNow())) return false;
    // An empty text counts as reached, so the bonus stays due until DailyBonusScene::Load stores
    // the next midnight.
    if (!stored.empty()) prefs.SetKey<std::string>(PrefKeys::DAILY_BONUS_TIMESTAMP, std::string());
    return true;
}
