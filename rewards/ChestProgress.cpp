/*
 * Builds a star bar and moves a marker along it in step with a counting label. The constructor
 * lays out the segments, the chest pictures and the marker, then Init puts them at zero. Load
 * reads the running level's stars, turns them into a position through MarkerXFor and starts two
 * tweens, one for the marker and one for the count. The count's values go through ShowCount, which
 * also fills the matching segment. _lastScore holds where the next count starts, shownCount_ the
 * number last counted.
 */
#include "rewards/ChestProgress.h"

#include <algorithm>

#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "play/StageManager.h"
#include "rewards/ChestProgressItem.h"
#include "shell/GameManager.h"
#include "shell/Style.h"
#include "shell/Widgets.h"
#include "shell/audio/AudioManager.h"

namespace {
constexpr float BarHeight = 56;
constexpr float MoveDelay = 0.25f;
constexpr int MaxStars = 100;
// The segments: their x range on the bar and the star counts they cover.
struct Segment {
    float left, right;
    int minLimit, maxLimit;
};
// The segments join end to end. Their right ends 87, 300, 523 and 600 appear again in Marks and
// MarkerXFor, so change them together or the marker no longer stops at the chests.
constexpr Segment Segments[] = {{0, 87, 0, 25}, {87, 300, 25, 50}, {300, 523, 50, 75}, {523, 600, 75, 100}};
// The chest marks at the ends of the first three segments, by grade.
struct Mark {
    float x;
    const char* picture;
};
constexpr Mark Marks[] = {{87, "Textures/UI/chests/0/0"}, {300, "Textures/UI/chests/1/0"}, {523, "Textures/UI/chests/2/0"}};
constexpr float MarkSize = 150;
constexpr float MarkerSize = 96;
}  // namespace

ChestProgress::ChestProgress() : Engine::Node("ChestProgress") {
    sizeDelta = {TrackLength + 80, 200};
    // The track's origin (the marker's 0) sits at the bar's left end.
    Engine::Node* origin = Widgets::ProgressTrack(*this, TrackLength, BarHeight, "Textures/UI/star_bar_bg");
    for (size_t i = 0; i < std::size(Segments); ++i) {
        const Segment& s = Segments[i];
        auto item = origin->AddNew<ChestProgressItem>(std::to_string(i), s.left, s.right, s.minLimit, s.maxLimit);
        Items.push_back(item.get());
    }
    for (const Mark& mark : Marks) {
        auto chest = origin->AddNew<Engine::Image>("Mark");
        chest->SetSprite(mark.picture);
        chest->hideWithoutSprite = true;
        chest->sizeDelta = {MarkSize, MarkSize};
        chest->anchoredPosition = {mark.x, 26};
    }
    auto marker = origin->AddNew<Engine::Image>("StarRT");
    marker->SetSprite("Textures/UI/star");
    marker->preserveAspect = true;
    marker->sizeDelta = {MarkerSize, MarkerSize};
    StarRT = marker.get();
    auto label = marker->AddNew<Engine::Text>("StarLabel", "0", 40, true);
    Widgets::Rim(*label);
    label->StretchToParent(0, 8, 0, 0);
    label->color = Style::TextLight;
    label->shadowColor = Style::TextShadow;
    label->bestFit = true;
    StarLabel = label.get();
    // Comes last because Init uses Items, StarRT and StarLabel.
    Init();
}

void ChestProgress::StopMoving() {
    for (auto* tween : {&move_, &count_}) {
        if (*tween) (*tween)->Kill();
        tween->reset();
    }
}

// The tweens are stopped first, or a running one would write its position and count over the reset
// values.
void ChestProgress::Init() {
    StopMoving();
    for (ChestProgressItem* item : Items) item->Init();
    StarRT->anchoredPosition = {0, 0};
    StarLabel->SetText("0");
    _lastScore = 0;
    shownCount_ = 0;
}

// One of four linear pieces is picked by t: 25 stars give 87 * 1 = 87, 40 stars give 300 * 0.8 =
// 240, 100 stars give 523 + 77 = 600. A negative total ends at 0.
float ChestProgress::MarkerXFor(int total) {
    const float t = std::min(total, MaxStars) / 100.0f;
    auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    if (t <= 0.25f) return 87 * clamp01(4 * t);
    if (t <= 0.5f) return 300 * clamp01(2 * t);
    if (t <= 0.75f) return 523 * clamp01(1.3333334f * t);
    return 523 + 77 * clamp01(t);
}

// A segment's lower limit is excluded and its upper one included: 25 goes to the first segment, 26
// to the second, and 0 to none.
void ChestProgress::ShowCount(int count) {
    shownCount_ = count;
    StarLabel->SetText(std::to_string(count));
    for (ChestProgressItem* item : Items)
        if (item->MinLimit < count && count <= item->MaxLimit) item->Load(count);
}

void ChestProgress::Load() {
    auto* game = GameManager::Instance();
    const int total = std::min(game && game->StageManager ? game->StageManager->TotalScore() : 0, MaxStars);
    const float target = MarkerXFor(total);
    const float from = StarRT->anchoredPosition.x;
    // With no way forward to go, the marker, the label and a move under way are left as they are.
    if (target <= from) return;
    // A move still on its way is replaced; its count goes on from where it is.
    if (count_ && count_->IsActive() && !count_->IsComplete()) _lastScore = shownCount_;
    StopMoving();
    AudioManager::Instance().Play(AudioManager::Names::Star_Earn, false);
    // At the default speed, 0 to 300 units takes 0.05 * 300 / 10 = 1.5 seconds. Both tweens share
    // this duration, the delay and the linear ease, which keeps number and marker in step.
    const float duration = ProgressSpeed * (target - from) / 10;
    move_ = Engine::NodeTweens::MoveX(*StarRT, target, duration)->SetEase(Engine::Ease::Linear)->SetDelay(MoveDelay);
    // The callbacks hold the node weakly, so they neither keep it alive nor touch it once it is
    // gone.
    std::weak_ptr<Engine::Node> weak = weak_from_this();
    count_ = Engine::Tween::Value<int>(_lastScore, total, duration,
                                       [weak](int count) {
                                           if (auto self = std::static_pointer_cast<ChestProgress>(weak.lock()))
                                               self->ShowCount(count);
                                       })
                 ->SetEase(Engine::Ease::Linear)
                 ->SetDelay(MoveDelay)
                 ->OnComplete([weak, total] {
                     if (auto self = std::static_pointer_cast<ChestProgress>(weak.lock())) {
                         self->StarLabel->SetText(std::to_string(total));
                         self->_lastScore = total;
                         self->shownCount_ = total;
                     }
                 })
                 ->SetLink(LifetimeToken());
}
