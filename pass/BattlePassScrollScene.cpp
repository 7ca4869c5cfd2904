/*
 * Lays the reward cards out on a horizontal strip, scrolls it by drag or tween and passes card
 * taps to the reward dialog. Init has to come before Load, because it reads the rewards and
 * creates the cards that Load updates. A finished claim returns as an event, which refreshes the
 * cards and may run the callback given to Load. The current card index, the strip's resting
 * position and the running tween are shared by the drag handlers and the automatic scrolling.
 */
#include "pass/BattlePassScrollScene.h"

#include <algorithm>
#include <cmath>

#include "economy/RankManager.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "foundation/log/Debug.h"
#include "pass/BattleRewardCard.h"
#include "pass/PassClaim.h"
#include "pass/PassTrackView.h"
#include "pass/UnlockedRewardDialog.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/Style.h"
#include "shell/Widgets.h"
#include "shell/audio/AudioManager.h"

namespace {
constexpr float ViewHeight = 700;
constexpr float StripHeight = 680;
constexpr float BarY = 0;
constexpr float BarHeight = 26;

GameManager& Game() { return *GameManager::Instance(); }
}  // namespace

BattlePassScrollScene::BattlePassScrollScene() : Transitionable("BattlePassScrollScene") {
    AddBackground("Textures/bg/event_bg");
    AddTitle("Title", "Season Pass", 640);
    auto view = std::make_shared<PassTrackView>();
    view->anchorMin = {0, 0.5f};
    view->anchorMax = {1, 0.5f};
    view->sizeDelta = {0, ViewHeight};
    view->anchoredPosition = {0, 20};
    view->onDrag = [this](const Engine::PointerEvent& e) { OnDrag(e); };
    view->onEndDrag = [this](const Engine::PointerEvent& e) { OnEndDrag(e); };
    AddChild(view);
    View = view.get();
    Content = View->Content();

    auto unlocked = Widgets::Label(*this, "UnlockedButton", "PASS OPEN: every reward is yours to claim", {0, -450},
                                   {960, 70}, Style::CaptionSize, true);
    unlocked->color = Style::Gold;
    unlocked->shadowColor = Style::TextShadow;
    Widgets::Rim(*unlocked);
    UnlockedButton = unlocked.get();
    CloseButton = Widgets::IconButton(*this, "CloseButton", "Textures/UI/back", {0, -700}, 130, [this] { Close(); }).get();

    auto dialog = std::make_shared<UnlockedRewardDialog>(rewards_);
    dialog->StretchToParent();
    AddChild(dialog);
    URDialog = dialog.get();
}

// The events belong to other classes and outlive this scene, and their handlers capture this, so
// they must be removed before it goes.
BattlePassScrollScene::~BattlePassScrollScene() { Unsubscribe(); }

BattleRewardCard* BattlePassScrollScene::Card(int index) const {
    return index >= 0 && index < CardCount ? _cardArray[index] : nullptr;
}

// The left edge of a card on the strip: the starting margin plus one card step and one gap for
// each card before it.
float BattlePassScrollScene::CardX(int index) const { return gap_ * index + _leftX + CardStep * index; }

void BattlePassScrollScene::Init() {
    PassClaim::Settle();
    rewards_.LoadAll();
    if (GameManager* game = GameManager::Instance(); game && game->RankManager)
        game->RankManager->IsRewardUsable = [this](int rank) { return rewards_.IsUsable(rank); };
    SetupCards();
}

void BattlePassScrollScene::SetupCards() {
    // The layout must be up to date before the view's width is read. A width of 1080 gives a
    // margin of 540 - 175 = 365 and a gap of 200.75.
    View->LayoutTree();
    _leftX = std::trunc(View->Size().x / 2 - 175);
    gap_ = _leftX * 0.55f;
    // The nodes are created once; a later call only repositions the cards and sets them up again.
    if (!built_) {
        auto barBack = Content->AddNew<Engine::Image>("ProgressBar");
        barBack->anchorMin = barBack->anchorMax = {0, 0.5f};
        barBack->pivot = {0, 0.5f};
        barBack->color = {0.08f, 0.04f, 0.2f, 0.55f};
        barBack->sizeDelta = {0, BarHeight};
        barBack->anchoredPosition = {0, BarY};
        auto fill = barBack->AddNew<Engine::Image>("ProgressFill");
        fill->anchorMin = fill->anchorMax = {0, 0.5f};
        fill->pivot = {0, 0.5f};
        fill->color = Style::Gold;
        fill->sizeDelta = {0, BarHeight};
        ProgressFill = fill.get();
        for (int k = 0; k < CardCount; ++k) {
            auto card = Content->AddNew<BattleRewardCard>();
            _cardArray[k] = card.get();
        }
        built_ = true;
    }
    for (int k = 0; k < CardCount; ++k) {
        _cardArray[k]->anchoredPosition = {CardX(k), 0};
        // Cards count from 0 and ranks from 1, here and in UpdateStatus.
        _cardArray[k]->Setup(k, rewards_.ForRank(k + 1));
        // A starting look only; UpdateStatus gives each card its real state when the scene is
        // loaded.
        _cardArray[k]->SetAsLocked();
    }
    Content->sizeDelta = {_leftX + gap_ * 29 + _leftX + 10150, StripHeight};
    if (auto* bar = Content->FindChild("ProgressBar")) bar->sizeDelta.x = Content->sizeDelta.x;
    _panelLocation = Content->anchoredPosition;
}

void BattlePassScrollScene::Subscribe() {
    // Makes a second Load without a Hide harmless: otherwise one tap would be handled twice. An id
    // of 0 stands for no subscription.
    Unsubscribe();
    clickSubscription_ = BattleRewardCard::OnClick.Add([this](int index) { ClaimReward(index); });
    completeSubscription_ = UnlockedRewardDialog::OnComplete.Add([this](bool forceClose) { RewardUnlocked(forceClose); });
}

void BattlePassScrollScene::Unsubscribe() {
    if (clickSubscription_) BattleRewardCard::OnClick.Remove(clickSubscription_);
    if (completeSubscription_) UnlockedRewardDialog::OnComplete.Remove(completeSubscription_);
    clickSubscription_ = completeSubscription_ = 0;
}

void BattlePassScrollScene::Load(Transitionable* from, std::function<void()> callback) {
    Game().ReleaseInput();
    _fromScene = from;
    _callback = std::move(callback);
    Content->anchoredPosition = {0, 0};
    CloseButton->SetActive(true);
    UnlockedButton->SetActive(true);
    Subscribe();
    // Both calls can scroll the strip and the later one wins, so a claimable card takes precedence
    // over the rank in progress.
    UpdateProgress();
    UpdateStatus();
    URDialog->SetActive(false);
}

void BattlePassScrollScene::Hide() {
    Unsubscribe();
    Transitionable::Hide();
}

void BattlePassScrollScene::UpdateProgressBar(int index, float ratio) {
    // The bar runs from the strip's start to the last reached card's centre
    // and on towards the next card by the share of the rank in progress.
    const float centre = CardStep / 2, share = ratio / 100.0f;
    // With index 3 and ratio 50, the bar reaches the third card's centre plus half the distance to
    // the fourth. At 100 it would meet the fourth centre exactly, so there is no jump when the
    // index moves on. Before the first rank, the distance is that from the strip's start to the
    // first centre; after the last card there is nothing further to fill.
    const float width = index <= 0 ? (CardX(0) + centre) * share
                                   : CardX(index - 1) + centre + (index < CardCount ? (CardStep + gap_) * share : 0);
    ProgressFill->sizeDelta.x = std::max(0.0f, width);
}

void BattlePassScrollScene::UpdateProgress() {
    int index = 0;
    const float ratio = Game().RankManager->GetProgressRatio(index);
    Debug::Log(std::to_string(index) + "/" + std::to_string(static_cast<int>(ratio)));
    if (ratio > 0 && index < CardCount) _cardArray[index]->SetOverlayPercentage(ratio);
    UpdateProgressBar(index, ratio);
    // A ratio of 0 means the next rank has not been started, so the view stays on the last reached
    // card. The clamp covers both ends: index 0 with ratio 0 would give -1, and a finished track
    // would point past the last card.
    _index = std::clamp(ratio == 0 ? index - 1 : index, 0, CardCount - 1);
    Debug::Log("Update Progress GoToIndex -> " + std::to_string(_index));
    GoToIndex(_index);
}

void BattlePassScrollScene::UpdateStatus() {
    // Ends up as the first claimable card, or stays -1 if there is none; RewardUnlocked reads it
    // to decide whether the scene is done.
    _selectedIndex = -1;
    int rankIndex = 0;
    const float ratio = Game().RankManager->GetProgressRatio(rankIndex);
    for (int k = 0; k < CardCount; ++k) {
        BattleRewardCard& card = *_cardArray[k];
        // A rank whose file is unusable never looks claimable.
        const int state = rewards_.IsUsable(k + 1) ? PassClaim::StateOf(k + 1) : 0;
        if (state == 2) {
            card.SetAsCompleted();
        } else if (state == 1) {
            card.SetAsClaimable();
            if (_selectedIndex < 0) _selectedIndex = k;
        } else {
            card.SetAsLocked();
            if (k == rankIndex && ratio > 0) card.SetOverlayPercentage(ratio);
        }
    }
    // With nothing to claim, the strip stays where it is.
    if (_selectedIndex >= 0) {
        _index = _selectedIndex;
        Debug::Log("Update Status GoToIndex -> " + std::to_string(_selectedIndex));
        GoToIndex(_selectedIndex);
    }
}

void BattlePassScrollScene::GoToIndex(int index) {
    index = std::clamp(index, 0, CardCount - 1);
    // Brings the chosen card to the place the first card has at rest: index 0 gives 0, and each
    // further card moves the strip left by one step and one gap.
    const float target = _leftX - CardX(index);
    // Set to the target at once, not when the tween ends, so a drag that begins during the
    // movement is measured from the target.
    _panelLocation = {target, 0};
    if (goTo_) goTo_->Kill();
    goTo_ = Engine::NodeTweens::MoveX(*Content, target, GoToSeconds);
    goTo_->SetEase(Engine::Ease::InOutCubic);
}

void BattlePassScrollScene::OnDrag(const Engine::PointerEvent& event) {
    if (goTo_) goTo_->Kill();
    // Computed from the resting position and the press point each time, so nothing accumulates
    // between events. From -500, a press at 600 dragged to 450 puts the strip at -650.
    Content->anchoredPosition = {_panelLocation.x - (event.pressPosition.x - event.position.x), _panelLocation.y};
}

void BattlePassScrollScene::OnEndDrag(const Engine::PointerEvent& event) {
    const float width = View->Size().x;
    // The dragged distance as a share of the view's width, positive when the finger moved left:
    // 216 units on a 1080 view are 0.2. A view without width gives 0 and avoids the division.
    const float share = width > 0 ? (event.pressPosition.x - event.position.x) / width : 0;
    // A long enough swipe moves by one card, however far it went; a shorter one slides back to the
    // current card.
    if (std::fabs(share) >= SwipeShare) {
        if (share > 0) {
            _index = std::min(_index + 1, CardCount - 1);
            Debug::Log("OnEndDrag GoToIndex (percentage > 0) -> " + std::to_string(_index));
        } else {
            _index = std::max(_index - 1, 0);
            Debug::Log("OnEndDrag GoToIndex -> " + std::to_string(_index));
        }
        GoToIndex(_index);
        AudioManager::Instance().Play(AudioManager::Names::Badge_Scroll, false);
    } else {
        Debug::Log("OnEndDrag GoToIndex DEFAULT -> " + std::to_string(_index));
        GoToIndex(_index);
    }
}

void BattlePassScrollScene::ClaimReward(int index) {
    URDialog->SetActive(true);
    // Puts the dialog after its siblings so that it is drawn above the strip.
    URDialog->SetAsLastSibling();
    URDialog->Load(index);
}

void BattlePassScrollScene::RewardUnlocked(bool forceClose) {
    UpdateStatus();
    // While another reward can be claimed, the scene stays open unless the caller forces the end.
    if (_selectedIndex >= 0 && !forceClose) return;
    if (!_callback) return;
    // Taken out and cleared before the call, so it runs once per Load, and a callback that loads
    // the scene again does not have its new one erased.
    auto callback = std::move(_callback);
    _callback = nullptr;
    callback();
}

void BattlePassScrollScene::Close() {
    // Without a scene to return to, closing means running the callback, even if rewards are left.
    if (!_fromScene) {
        RewardUnlocked(true);
        return;
    }
    Transitionable* back = _fromScene;
    // Cleared before the transition, so a second tap on the button cannot start it again and takes
    // the branch above.
    _fromScene = nullptr;
    AudioManager::Instance().Play(AudioManager::Names::Dialog_Appear, false);
    Game().SceneManager->TransitionFromTo(
        TransParam(this, TransitionType::CENTER_TO_RIGHT, 0, 0.25f, nullptr, nullptr),
        TransParam(back, TransitionType::LEFT_TO_CENTER, 0, 0.25f, nullptr,
                   [] { Game().InvokeCustomDialog(CustomDialog::Location::TRIVIA_PASS_SCROLL_VIEWED); }));
}
