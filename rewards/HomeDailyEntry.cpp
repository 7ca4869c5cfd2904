/*
 * Shows one card whose state decides its caption, its icon's opacity and whether it takes a tap.
 * Load picks the state from the player's levels, the preset and the stored moment, and must run
 * before the entry appears. While the state is Waiting, Update rewrites the countdown and turns
 * the card to Ready by itself once the moment comes, so no second Load is needed.
 */
#include "rewards/HomeDailyEntry.h"

#include "engine/core/IsoTime.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "engine/time/Clock.h"
#include "foundation/save/GameData.h"
#include "rewards/DailyBonusDue.h"
#include "shell/DefaultButtonAudio.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

namespace {
constexpr Engine::Vec2 CardSize{760, 150};
constexpr float IconSize = 120;
constexpr float LockedAlpha = 0.55f;
}  // namespace

HomeDailyEntry::HomeDailyEntry() : Engine::Node("DailyEntry") {
    sizeDelta = CardSize;
    auto card = AddNew<Engine::Button>("Card");
    Widgets::PillLook(*card);
    card->pressedScale = 0.97f;
    DefaultButtonAudio::Attach(*card);
    card->AddListener([this] {
        if (state_ == State::Ready && OnOpen) OnOpen();
    });
    Card = card.get();
    Icon = Widgets::Picture(*card, "Icon", "Textures/UI/gift", {-CardSize.x / 2 + 90, 4}, {IconSize, IconSize}).get();
    auto caption = card->AddNew<Engine::Text>("Caption", "", Style::BodySize, true);
    // The caption is 540 wide and centred at 60, so it starts at -210, 20 to the right of the
    // icon's edge at -230.
    caption->sizeDelta = {CardSize.x - 220, CardSize.y - 30};
    caption->anchoredPosition = {60, 0};
    caption->bestFit = true;
    caption->minFontSize = 30;
    caption->shadowColor = Style::TextShadow;
    Widgets::Rim(*caption);
    Caption = caption.get();
    SetActive(false);
}

std::string HomeDailyEntry::FormatLeft(std::chrono::system_clock::duration left) {
    using namespace std::chrono;
    // A moment already past counts as zero, so no negative numbers are shown. 19,920 seconds give
    // "5H 32M" and 750 give "12M 30S"; seconds are dropped from an hour upwards.
    if (left < left.zero()) left = left.zero();
    const long long seconds = duration_cast<std::chrono::seconds>(left).count();
    const long long hours = seconds / 3600, minutes = (seconds / 60) % 60;
    if (hours > 0) return std::to_string(hours) + "H " + std::to_string(minutes) + "M";
    return std::to_string(minutes) + "M " + std::to_string(seconds % 60) + "S";
}

void HomeDailyEntry::Load(const GameData& record, int dailyBonusChestFeature, const std::string& stored, UtcTime now) {
    due_.reset();
    if (dailyBonusChestFeature == 1) {
        // The order of the tests matters: the preset hides the card whatever the levels are, and a
        // locked player stays locked even when the stored moment has passed.
        state_ = State::Hidden;  // the daily bingo stands in for the bonus
    } else if (record.Level <= 1 && record.EventLevel < 2) {
        state_ = State::Locked;
    } else if (DailyBonusDue::IsReached(stored, now)) {
        state_ = State::Ready;
    } else {
        state_ = State::Waiting;
        due_ = Engine::IsoTime::Parse(stored);
    }
    SetActive(state_ != State::Hidden);
    Card->interactable = state_ == State::Ready;
    // A card that takes no tap keeps its normal colours; only the locked state is dimmed, through
    // the icon.
    Card->disabledTint = Engine::Color::White();
    Icon->color.a = state_ == State::Locked ? LockedAlpha : 1.0f;
    ShowCaption(now);
}

void HomeDailyEntry::ShowCaption(UtcTime now) {
    switch (state_) {
        case State::Locked: Caption->SetText("Daily bonus opens after your first level"); break;
        case State::Ready: Caption->SetText("Daily bonus ready! Tap to open"); break;
        case State::Waiting:
            Caption->SetText("Next daily bonus in " + FormatLeft(due_ ? *due_ - now : std::chrono::seconds(0)));
            break;
        case State::Hidden: break;
    }
}

void HomeDailyEntry::Update(float deltaSeconds) {
    (void)deltaSeconds;
    if (state_ != State::Waiting || !due_) return;
    const UtcTime now = Engine::Clock::Instance().UtcNow();
    // The state changes before the caption is written, so this same frame already shows the ready
    // text. From the next frame on, Update returns at its first line.
    if (now >= *due_) {
        state_ = State::Ready;
        Card->interactable = true;
    }
    ShowCaption(now);
}
