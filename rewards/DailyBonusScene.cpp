/*
 * Shows the daily bonus screen and, on Continue, stores when the next bonus is due before handing
 * control back through the callback given to Load.
 */
#include "rewards/DailyBonusScene.h"

#include <chrono>

#include "engine/core/IsoTime.h"
#include "engine/time/Clock.h"
#include "foundation/prefs/NativeData.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

DailyBonusScene::DailyBonusScene() : Transitionable("DailyBonusScene") {
    AddBackground("Textures/bg/main_bg");
    AddTitle("Title", "Daily Bonus", 640);
    Widgets::Picture(*this, "Chest", "Textures/UI/daily_chest_closed", {0, 80}, {520, 520});
    Widgets::LabelButton(*this, "ContinueButton", "Continue", {0, -600}, {Style::ButtonWidth, Style::ButtonHeight},
                         "Textures/UI/button_primary", [this] { OnContinue(); });
}

void DailyBonusScene::Load(std::function<void()> callback) { callback_ = std::move(callback); }

void DailyBonusScene::OnContinue() {
    using namespace std::chrono;
    const auto now = Engine::Clock::Instance().UtcNow();
    // Pressed at 17:30 UTC this gives 00:00 of the next day; pressed exactly at midnight it gives
    // the midnight 24 hours later.
    const auto nextMidnight = floor<days>(now) + days(1);
    NativeData::Instance().SetKey<std::string>(PrefKeys::DAILY_BONUS_TIMESTAMP,
                                               Engine::IsoTime::Format(time_point_cast<system_clock::duration>(nextMidnight)));
    // Moved out and cleared before the call, so the callback may itself call Load without its new
    // callback being wiped, and a second press runs nothing.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback();
}
