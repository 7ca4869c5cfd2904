/*
 * Runs a chest through closed, bouncing and opened, with the opened flag and the bounce tween as
 * its state. Init resets everything for a new reward, Appear starts the bounce and accepts taps,
 * and ClaimReward plays the opening and then the rising amounts. The next button is taken away in
 * Appear and given back at the end of that chain, so the player can't pass a closed chest. Nothing
 * is credited here: the amounts are only shown and the top bar refreshed.
 */
#include "pass/UnlockedChest.h"

#include "economy/TopBarPanel.h"
#include "engine/scene/Button.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "rewards/AnimatedChest.h"
#include "rewards/OpenableChest.h"
#include "rewards/RisingAmount.h"
#include "shell/GameManager.h"
#include "shell/Style.h"
#include "shell/Widgets.h"
#include "shell/audio/AudioManager.h"

namespace {
constexpr Engine::Vec2 CoinRise{-128, 400};
constexpr Engine::Vec2 GemRise{128, 400};

// Looked up at each call and possibly null, so callers test it before use.
TopBarPanel* Bar() { return GameManager::Instance()->TopBarPanel; }
}  // namespace

UnlockedChest::UnlockedChest(Engine::Node& parent, const std::string& name, Engine::Node* nextButton)
    : Moveable(MakeUI(parent, name, {PictureSize, PictureSize})), NextButton(nextButton) {
    auto claim = UI->AddNew<Engine::Button>("ClaimButton");
    claim->StretchToParent();
    claim->hideWithoutSprite = true;
    claim->pressedScale = 1;
    // Taps are refused until Appear, since a chest waiting at the side must not be opened.
    claim->interactable = false;
    ClaimButton = claim.get();
    auto chest = UI->AddNew<::AnimatedChest>();
    chest->sizeDelta = {PictureSize, PictureSize};
    AnimatedChest = chest.get();
    auto lock = UI->AddNew<Engine::Image>("LockImg");
    lock->SetSprite("Textures/UI/padlock");
    lock->sizeDelta = {140, 140};
    lock->preserveAspect = true;
    LockImg = lock.get();
    CoinUI = RisingAmount::Create(*UI, "CoinUI", "Textures/UI/coin").get();
    GemUI = RisingAmount::Create(*UI, "GemUI", "Textures/UI/gem").get();
    auto tap = Widgets::Label(*UI, "TapLabel", "Tap to open", {0, -PictureSize / 2 - 40}, {800, 90},
                              Style::HeadingSize, true);
    tap->shadowColor = Style::TextShadow;
    TapLabel = tap.get();
}

void UnlockedChest::Init(int chestIndex, int CoinValue, int GemValue, bool right) {
    _coinValue = CoinValue;
    _gemValue = GemValue;
    opened_ = false;
    // The bounce and the opening animation of an earlier reward are ended before the chest is
    // closed again; otherwise they could go on moving or changing it.
    StopBounce();
    AnimatedChest->Stop();
    AnimatedChest->ChestIndex(chestIndex);
    AnimatedChest->SetClosed();
    GemUI->SetActive(false);
    CoinUI->SetActive(false);
    TapLabel->SetActive(false);
    ClaimButton->interactable = false;
    // The side is where the chest waits for its turn, and the caller chooses it.
    if (right) PlaceRight();
    else PlaceLeft();
    // The pass is open to every player: no lock, the chest opaque.
    LockImg->SetActive(false);
    AnimatedChest->color.a = 1;
    UI->SetActive(true);
}

void UnlockedChest::StopBounce() {
    if (bounce_) bounce_->Kill();
    bounce_.reset();
    // A bounce killed halfway leaves the chest off its place, so the position is put back by hand.
    AnimatedChest->anchoredPosition = {0, 0};
}

void UnlockedChest::Appear() {
    UI->SetActive(true);
    StopBounce();
    bounce_ = Engine::NodeTweens::PunchPosition(*AnimatedChest, {0, -OpenableChest::BounceDepth},
                                                OpenableChest::BounceSeconds, 1, 1.0f);
    // Loops without end, so StopBounce is what has to finish it.
    bounce_->SetLoops(-1);
    TapLabel->SetActive(true);
    ClaimButton->interactable = true;
    // Must come after the dialog has shown the button, or the button would be visible beside an
    // unopened chest.
    if (NextButton) NextButton->SetActive(false);
    AudioManager::Instance().Play(AudioManager::Names::Chest_Rotation, false);
}

void UnlockedChest::Disappear() {
    GemUI->SetActive(false);
    CoinUI->SetActive(false);
}

void UnlockedChest::ClaimReward() {
    // Set before the animation starts, the flag makes a second tap do nothing until Init clears
    // it.
    if (opened_) return;
    opened_ = true;
    AudioManager::Instance().Play(AudioManager::Names::Chest_Opened, false);
    TapLabel->SetActive(false);
    ClaimButton->interactable = false;
    StopBounce();
    // The callbacks keep a plain `this`, so the chest has to outlive the opening and both rises.
    AnimatedChest->Play(FrameDelay, [this] {
        RisingAmount::Show(*CoinUI, CoinRise, _coinValue, [] {
            if (TopBarPanel* bar = Bar()) bar->UpdateCoin();
        });
        RisingAmount::Show(*GemUI, GemRise, _gemValue, [this] {
            if (TopBarPanel* bar = Bar()) {
                bar->UpdateCoin();
                bar->UpdateGem();
            }
            // The button comes back only from this callback. If the gem rise were left out, the
            // player would be stuck at the chest.
            if (NextButton) {
                NextButton->SetActive(true);
                NextButton->SetAsLastSibling();
            }
        });
    });
}
