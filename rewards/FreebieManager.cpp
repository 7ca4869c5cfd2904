/*
 * Keeps one drawn freebie and its expiry time in the preferences. Load leaves a running one alone,
 * draws a replacement otherwise, and refreshes the top bar's note in both cases.
 */
#include "rewards/FreebieManager.h"

#include <chrono>

#include "economy/TopBarPanel.h"
#include "engine/core/IsoTime.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/presets/Presets.h"
#include "rewards/FreebieOptions.h"
#include "shell/GameManager.h"

void FreebieManager::Load() {
    auto& prefs = NativeData::Instance();
    const auto now = Engine::Clock::Instance().UtcNow();
    std::string stamp = prefs.GetKey<std::string>(PrefKeys::FREEBIE_TIMESTAMP, std::string());
    if (!stamp.empty()) {
        const auto due = Engine::IsoTime::Parse(stamp);
        // A stamp that cannot be parsed counts as expired, so a damaged value leads to a new draw
        // instead of blocking the freebie.
        if (!due || *due < now) stamp.clear();
    }
    if (stamp.empty()) {
        auto& random = Engine::Random::Instance();
        const int r = random.Range(0, 100);
        FreebieOptions option;
        // Below 40 gives gems, 40 to 79 coins. The rest gives the ad pause if the preset is 1, and
        // otherwise a second draw between coins and gems.
        if (r < 40) option = FreebieOptions::FREE_GEMS;
        else if (r < 80) option = FreebieOptions::FREE_COINS;
        else if (Presets::Int("FreebieNoads").Value == 1) option = FreebieOptions::STOP_AD_TIME;
        else option = random.Range(0, 20) >= 10 ? FreebieOptions::FREE_COINS : FreebieOptions::FREE_GEMS;
        prefs.SetKey<int>(PrefKeys::FREEBIE_OPTION, static_cast<int>(option));
        // The 24 hours run from this draw, not from the previous expiry.
        prefs.SetKey<std::string>(PrefKeys::FREEBIE_TIMESTAMP, Engine::IsoTime::Format(now + std::chrono::hours(24)));
    }
    if (auto* topBar = GameManager::Instance()->TopBarPanel) topBar->UpdateCircleNote();
}
