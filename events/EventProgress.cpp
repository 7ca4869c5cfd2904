/*
 * Lays out a track with three reward steps and a marker, and animates the marker and its number to
 * a given level. Init sets the level ranges and puts the marker back at the start; LoadLevel then
 * runs two tweens with the same delay and duration, one for the position and one for the number.
 * Each number goes through ShowCount, which updates the label and the step it falls in. The
 * constructor sets the bar up for 0 questions, so Init with the real total has to come before
 * Load.
 */
#include "events/EventProgress.h"

#include <algorithm>

#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "events/EventProgressItem.h"
#include "events/EventSize.h"
#include "foundation/save/StorageManager.h"
#include "shell/GameManager.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

namespace {
constexpr float BarHeight = 56;
constexpr float MoveDelay = 0.25f;
constexpr float MarkerSize = 112;
}  // namespace

EventProgress::EventProgress() : Engine::Node("EventProgress") {
    sizeDelta = {TrackLength + 120, 320};
    // The track's origin (the marker's 0) sits at the bar's left end.
    Engine::Node* origin = Widgets::ProgressTrack(*this, TrackLength, BarHeight, "Textures/UI/event_bar_bg");
    for (int i = 0; i < 3; ++i) {
        auto item = origin->AddNew<EventProgressItem>(std::to_string(i), i * TrackLength / 3, (i + 1) * TrackLength / 3);
        Items.push_back(item.get());
    }
    auto marker = origin->AddNew<Engine::Image>("AnchorRT");
    marker->SetSprite("Textures/UI/event_bar_step");
    marker->preserveAspect = true;
    marker->sizeDelta = {MarkerSize, MarkerSize};
    AnchorRT = marker.get();
    auto label = marker->AddNew<Engine::Text>("Text", "0", 44, true);
    label->StretchToParent(8, 8, 8, 8);
    label->color = Style::TextLight;
    label->shadowColor = Style::TextShadow;
    label->bestFit = true;
    AnchorLabel = label.get();
    Init(0);
}

// Runs before every new setup or move, so that an older tween does not go on writing the marker or
// the label.
void EventProgress::StopMoving() {
    for (auto* tween : {&move_, &count_}) {
        if (*tween) (*tween)->Kill();
        tween->reset();
    }
}

void EventProgress::Init(int total) {
    StopMoving();
    const EventSize size = EventSize::FromQuestions(total);
    _levelCount = size.Levels;
    for (int i = 0; i < 3; ++i) Items[static_cast<size_t>(i)]->Init(i + 1, i * size.Split, (i + 1) * size.Split);
    AnchorRT->anchoredPosition = {0, 0};
    AnchorLabel->SetText("0");
    _lastScore = 0;
}

float EventProgress::MarkerXFor(int eventLevel, int levelCount) {
    // Avoids a division by zero. Otherwise 5 of 10 levels give 0.5 * 560 = 280, and a level past
    // the last stays at 560.
    if (levelCount <= 0) return 0;
    return std::clamp(static_cast<float>(eventLevel) / static_cast<float>(levelCount), 0.0f, 1.0f) * TrackLength;
}

void EventProgress::ShowCount(int count) {
    AnchorLabel->SetText(std::to_string(count));
    // A count on a border belongs to the lower step: with steps (0, 5] and (5, 10], 5 fills the
    // first. A count of 0 matches none.
    for (EventProgressItem* item : Items)
        if (item->MinLimit < count && count <= item->MaxLimit) item->Load(count);
}

void EventProgress::Load() {
    auto* game = GameManager::Instance();
    LoadLevel(game && game->StorageManager ? game->StorageManager->GameData.EventLevel : 0);
}

void EventProgress::LoadLevel(int eventLevel) {
    StopMoving();
    const float target = MarkerXFor(eventLevel, _levelCount);
    const float from = AnchorRT->anchoredPosition.x;
    // Going from 0 to 280 takes 0.05 * 280 / 10 = 1.4 seconds. A move to the left would give a
    // negative time, so it gets 0.
    const float duration = std::max(ProgressSpeed * (target - from) / 10, 0.0f);
    // The callbacks hold a weak reference, so a running tween neither keeps a removed bar alive
    // nor touches it.
    std::weak_ptr<Engine::Node> weak = weak_from_this();
    const auto finish = [weak, eventLevel] {
        if (auto self = std::static_pointer_cast<EventProgress>(weak.lock())) {
            self->ShowCount(eventLevel);
            self->_lastScore = eventLevel;
        }
    };
    move_ = Engine::NodeTweens::MoveX(*AnchorRT, target, duration)->SetEase(Engine::Ease::Linear)->SetDelay(MoveDelay);
    count_ = Engine::Tween::Value<int>(_lastScore, eventLevel, duration,
                                       [weak](int count) {
                                           if (auto self = std::static_pointer_cast<EventProgress>(weak.lock()))
                                               self->ShowCount(count);
                                       })
                 ->SetEase(Engine::Ease::Linear)
                 ->SetDelay(MoveDelay)
                 ->OnComplete(finish)
                 ->SetLink(LifetimeToken());
}
