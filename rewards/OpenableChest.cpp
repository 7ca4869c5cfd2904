/*
 * Runs one chest from its closed picture to the paid reward. A Load call sets grade and contents,
 * ShowClickInvitingAnim makes the chest tappable, and OnClick pays, saves and starts the opening.
 * The rest is a chain of callbacks that only show the payment: the opening ends in ShowAmounts,
 * the amounts rise and fly to the top bar, and FinishReward raises the event that lets the screen
 * go on. Input is blocked from the tap until FinishReward.
 */
#include "rewards/OpenableChest.h"

#include "economy/IconValue.h"
#include "economy/TopBarPanel.h"
#include "engine/core/Log.h"
#include "engine/scene/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "foundation/save/StorageManager.h"
#include "rewards/AnimatedChest.h"
#include "rewards/ChestGrade.h"
#include "rewards/RisingAmount.h"
#include "shell/GameManager.h"
#include "shell/Widgets.h"
#include "shell/audio/AudioManager.h"

// Both lists are static and are raised without an argument, so a handler hears of every chest and
// has to know by itself which one is meant.
HandlerList OpenableChest::OnRewardComplete;
HandlerList OpenableChest::OnChestOpened;

namespace {
// Coins rise to the left and gems to the right, so the two amounts do not cover each other.
constexpr Engine::Vec2 CoinRise{-120, 280};
constexpr Engine::Vec2 GemRise{120, 280};
// The back chests stay visible behind the front one, dimmed.
constexpr float BackAlpha = 0.55f;
// The padlock hangs on the chest's front, over its lock plate.
constexpr Engine::Vec2 PadlockPosition{0, -60};
constexpr float PadlockSize = 190;

TopBarPanel* TopBar() { return GameManager::Instance() ? GameManager::Instance()->TopBarPanel : nullptr; }
}  // namespace

OpenableChest::OpenableChest(std::string name) : Engine::Node(std::move(name)) {
    sizeDelta = {PictureSize, PictureSize};
    auto picture = AddNew<::AnimatedChest>();
    picture->sizeDelta = {PictureSize, PictureSize};
    AnimatedChest = picture.get();
    CoinUI = RisingAmount::Create(*this, "CoinUI", "Textures/UI/coin").get();
    GemUI = RisingAmount::Create(*this, "GemUI", "Textures/UI/gem").get();
    auto padlock = Widgets::Picture(*picture, "LockMark", "Textures/UI/padlock", PadlockPosition, {PadlockSize, PadlockSize});
    padlock->SetActive(false);
    LockMark = padlock.get();
    Opacity.MinLimit = BackAlpha;
    Opacity.Add(*picture);
    Opacity.Add(*padlock);
}

void OpenableChest::Locked(bool locked) {
    _locked = locked;
    LockMark->SetActive(locked);
}

// Loading again makes a paid chest payable once more by resetting _rewarded, but leaves _active
// and _locked as they were.
void OpenableChest::Load(int grade, int coins, int gems) {
    StopBounce();
    _chestIndex = grade;
    _coinRewardValue = coins;
    _gemRewardValue = gems;
    _rewarded = false;
    AnimatedChest->ChestIndex(grade);
    AnimatedChest->SetClosed();
    CoinUI->SetActive(false);
    GemUI->SetActive(false);
}

void OpenableChest::LoadNormal(int totalScore) {
    const int grade = ChestGrade::ForStars(totalScore);
    const ChestGrade::Contents contents = ChestGrade::OfGrade(grade);
    Load(grade, contents.coins, contents.gems);
}

void OpenableChest::LoadBonus() {
    const ChestGrade::Contents contents = ChestGrade::Bonus();
    Load(ChestGrade::BonusPicture, contents.coins, contents.gems);
}

// The bounce loops without end, so it has to be killed here before a new one starts or the chest
// opens.
void OpenableChest::StopBounce() {
    if (bounce_) bounce_->Kill();
    bounce_.reset();
    // A bounce stopped half-way would leave the chest hanging low.
    AnimatedChest->anchoredPosition = {0, 0};
}

void OpenableChest::ShowClickInvitingAnim() {
    // A locked chest is not made active, so after unlocking it this has to be called again before
    // a tap counts.
    if (_locked) return;
    _active = true;
    StopBounce();
    bounce_ = Engine::NodeTweens::PunchPosition(*AnimatedChest, {0, -BounceDepth}, BounceSeconds, 1, 1.0f);
    bounce_->SetLoops(-1);
}

void OpenableChest::GoToFront(bool anim) {
    // Tweens from an earlier move are killed first, or a shrink still running would work against
    // the new growth.
    for (auto& tween : frontBack_)
        if (tween) tween->Kill();
    frontBack_.clear();
    if (anim) {
        Opacity.FadeIn(true, MoveSeconds);
        frontBack_.push_back(Engine::NodeTweens::Scale(*this, 1.0f, MoveSeconds));
        AudioManager::Instance().Play(AudioManager::Names::Chest_Rotation, false);
    } else {
        Opacity.FadeIn();
        scale = {1, 1};
    }
    // The last sibling is drawn on top, so the front chest covers the others. Coming forward does
    // not make it tappable; only ShowClickInvitingAnim does.
    SetAsLastSibling();
}

void OpenableChest::GoToBack(bool anim) {
    _active = false;
    for (auto& tween : frontBack_)
        if (tween) tween->Kill();
    frontBack_.clear();
    if (anim) {
        Opacity.FadeOut(true, MoveSeconds);
        frontBack_.push_back(Engine::NodeTweens::Scale(*this, BackScale, MoveSeconds));
    } else {
        Opacity.FadeOut();
        scale = {BackScale, BackScale};
    }
}

bool OpenableChest::Pay() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->StorageManager) {
        Engine::Log::Error("No player record to pay a chest into; the chest stays closed");
        return false;
    }
    GameData& record = game->StorageManager->GameData;
    // The amounts go into the record in memory first, so a failed save still leaves the chest paid
    // and the answer is true. Only a missing record answers false.
    GameData::AddReward(record.Coin, _coinRewardValue);
    GameData::AddReward(record.Gem, _gemRewardValue);
    // Saved before anything is shown, so closing the game during the
    // opening keeps the chest.
    if (!game->StorageManager->SaveData())
        Engine::Log::Error("The chest's coins and gems could not be saved; they are kept for the next save");
    return true;
}

void OpenableChest::OnClick() {
    if (!_active || _locked || _rewarded) return;
    // Payment comes before _rewarded is set, so a chest that could not be paid stays closed and
    // can be tapped again. Once the flag is set, further taps end at the first line.
    if (!Pay()) return;
    _rewarded = true;
    AudioManager::Instance().Play(AudioManager::Names::Chest_Opened, false);
    StopBounce();
    GameManager::Instance()->BlockInput();
    // The callbacks hold a weak pointer because the chest may be gone before they run; a strong
    // one would keep it alive for as long as the animation does.
    std::weak_ptr<Engine::Node> weak = weak_from_this();
    AnimatedChest->Play(FrameDelay, [weak] {
        if (auto self = std::static_pointer_cast<OpenableChest>(weak.lock())) self->ShowAmounts();
    });
}

void OpenableChest::ShowAmounts() {
    std::weak_ptr<Engine::Node> weak = weak_from_this();
    OnChestOpened.Raise();
    RisingAmount::Show(*CoinUI, CoinRise, _coinRewardValue, [weak] {
        auto self = std::static_pointer_cast<OpenableChest>(weak.lock());
        TopBarPanel* bar = TopBar();
        if (!self) return;
        // The top bar is looked up again when the flight ends, because the panel found at its
        // start may no longer be there. Its number is refreshed only then, though the record has
        // held the coins since the tap.
        RisingAmount::FlyInto(*self->CoinUI, bar ? bar->CoinUI->Icon : nullptr, [] {
            if (TopBarPanel* top = TopBar()) top->UpdateCoin();
        });
    });
    RisingAmount::Show(*GemUI, GemRise, _gemRewardValue, [weak] {
        auto self = std::static_pointer_cast<OpenableChest>(weak.lock());
        TopBarPanel* bar = TopBar();
        if (!self) return;
        RisingAmount::FlyInto(*self->GemUI, bar ? bar->GemUI->Icon : nullptr, [] {
            if (TopBarPanel* top = TopBar()) top->UpdateGem();
        });
        // Only the gem chain leads to FinishReward; the coin chain just updates its number. The
        // wait starts together with the gems' flight, so FinalWaitSeconds has to cover that
        // flight, or the amounts are hidden too early.
        Engine::Tween::DelayedCall(FinalWaitSeconds, [weak] {
            if (auto chest = std::static_pointer_cast<OpenableChest>(weak.lock())) chest->FinishReward();
        })->SetLink(self->LifetimeToken());
    });
}

void OpenableChest::FinishReward() {
    CoinUI->SetActive(false);
    GemUI->SetActive(false);
    // This matches the BlockInput in OnClick. It comes before the event because a handler may
    // block input again for its own moves, as the multi chest screen does.
    GameManager::Instance()->ReleaseInput();
    OnRewardComplete.Raise();
}
