/*
 * Pays the chest that the level's stars earn and then plays its opening as a show. Load works out
 * grade and contents, credits and saves them, and ends by calling ShowClosedChest, which sets the
 * chest bouncing and arms the tap. That tap runs ShowOpenChest: the frames play, then the winnings
 * appear while the coin and gem amounts rise and fly to the top bar. _coinCount and _gemCount
 * carry the contents from Load to the opening, so Load has to come first.
 */
#include "rewards/ClaimChestScene.h"

#include "economy/IconValue.h"
#include "economy/TopBarPanel.h"
#include "engine/core/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "foundation/save/StorageManager.h"
#include "play/SceneBackground.h"
#include "play/StageManager.h"
#include "rewards/AnimatedChest.h"
#include "rewards/ChestGrade.h"
#include "rewards/ChestTitle.h"
#include "rewards/OpenableChest.h"
#include "rewards/RisingAmount.h"
#include "shell/GameManager.h"
#include "rewards/ChestWinnings.h"
#include "shell/Style.h"
#include "shell/Widgets.h"
#include "shell/audio/AudioManager.h"

namespace {
constexpr Engine::Vec2 CoinRise{-128, 400};
constexpr Engine::Vec2 GemRise{128, 400};
// The amounts won stay under the chest; the burst starts at the chest's mouth.
constexpr float WinningsBelowChest = -400;
constexpr float MouthAboveCentre = 60;

// Dereferences the instance unchecked, so the game manager must exist before this screen loads or
// reacts to a button.
GameManager& Game() { return *GameManager::Instance(); }
}  // namespace

ClaimChestScene::ClaimChestScene() : Transitionable("ClaimChestScene") {
    BackgroundImage = AddBackground(SceneBackground::MainBackground);
    // The whole screen is the tap target for opening the chest.
    auto tapArea = AddNew<Engine::Button>("TapArea");
    tapArea->StretchToParent();
    tapArea->hideWithoutSprite = true;
    tapArea->pressedScale = 1;
    Background = tapArea.get();

    title_ = ChestTitle::Add(*this, ChestTitle::ForGrade(ChestGrade::Wood));

    // The holder stays in place while the bounce moves the chest inside it. That is why StopBounce
    // can put the chest back at {0, 0}, and why the rising amounts do not bounce along.
    auto holder = AddNew<Engine::Node>("Chest");
    holder->anchoredPosition = {0, ChestY};
    holder->sizeDelta = {OpenableChest::PictureSize, OpenableChest::PictureSize};
    auto chest = holder->AddNew<::AnimatedChest>();
    chest->sizeDelta = {OpenableChest::PictureSize, OpenableChest::PictureSize};
    AnimatedChest = chest.get();
    Coin = RisingAmount::Create(*holder, "Coin", "Textures/UI/coin").get();
    Gem = RisingAmount::Create(*holder, "Gem", "Textures/UI/gem").get();

    auto winnings = AddNew<::ChestWinnings>();
    winnings->anchoredPosition = {0, ChestY + WinningsBelowChest};
    Winnings = winnings.get();

    auto tap = Widgets::Label(*this, "TapLabel", "Tap to open", {0, TapLabelY}, {900, 100}, Style::HeadingSize, true);
    tap->shadowColor = Style::TextShadow;
    TapLabel = tap.get();

    buttons_.Create(*this, [this] { OnNextLevelSuccess(); }, [this] { OnHomeOnClick(); });
    NextLevelButton = buttons_.NextLevelButton;
    HomeButton = buttons_.HomeButton;
}

void ClaimChestScene::Load() {
    GameManager& game = Game();
    const int grade = ChestGrade::ForStars(game.StageManager->TotalScore());
    const ChestGrade::Contents contents = ChestGrade::OfGrade(grade);
    // Set before the paid check, because the opening shows these numbers on a repeated load too.
    _coinCount = contents.coins;
    _gemCount = contents.gems;
    // Paid before anything is shown: leaving before the tap keeps the chest.
    GameData& record = game.StorageManager->GameData;
    const bool event = game.CurrentGameType == GameType::EVENT;
    // The mode is part of the key: event level 7 is {1, 7} and level 7 outside the event is {0,
    // 7}, so paying one does not block the other.
    const std::pair<int, int> level{event ? 1 : 0, event ? record.EventLevel : record.Level};
    if (paidLevel_ == level) {
        Engine::Log::Info("The chest of this level is paid already; the claim screen only shows it");
    } else {
        // Marked before saving, so a failed save does not lead to a second payment on the next
        // load; the amounts are already in the record by then.
        paidLevel_ = level;
        GameData::AddReward(record.Coin, _coinCount);
        GameData::AddReward(record.Gem, _gemCount);
        if (!game.StorageManager->SaveData())
            Engine::Log::Error("The claimed chest could not be saved; its coins and gems wait for the next save");
    }
    title_->SetText(ChestTitle::ForGrade(grade));
    AnimatedChest->ChestIndex(grade);
    ShowClosedChest();
    UpdateBg();
}

// A killed bounce can leave the chest part of the way down, so its position is reset as well.
void ClaimChestScene::StopBounce() {
    if (bounce_) bounce_->Kill();
    bounce_.reset();
    AnimatedChest->anchoredPosition = {0, 0};
}

// Brings the screen back to its state before the tap, whatever was running. The old bounce has to
// end before a new one starts, or two tweens would move the same chest.
void ClaimChestScene::ShowClosedChest() {
    Coin->SetActive(false);
    Gem->SetActive(false);
    buttons_.PlaceOffScreen();
    TapLabel->SetActive(true);
    Winnings->Clear();
    AnimatedChest->Stop();
    AnimatedChest->SetClosed();
    StopBounce();
    bounce_ = Engine::NodeTweens::PunchPosition(*AnimatedChest, {0, -OpenableChest::BounceDepth},
                                                OpenableChest::BounceSeconds, 1, 1.0f);
    bounce_->SetLoops(-1);
    // Clearing first keeps repeated calls from stacking handlers, which would open the chest
    // several times on one tap.
    Background->RemoveAllListeners();
    Background->AddListener([this] { ShowOpenChest(); });
}

void ClaimChestScene::ShowOpenChest() {
    AudioManager::Instance().Play(AudioManager::Names::Chest_Opened, false);
    // With the handler gone, further taps do nothing until ShowClosedChest arms the area again.
    Background->RemoveAllListeners();
    StopBounce();
    // The callback holds all that must wait for the last frame: the hint goes, the sparkles burst
    // and the amounts rise.
    AnimatedChest->Play(OpenableChest::FrameDelay, [this] {
        TapLabel->SetActive(false);
        Winnings->Burst({0, ChestY + MouthAboveCentre});
        Winnings->Show(_coinCount, _gemCount);
        ShowValue(*Coin, CoinRise, _coinCount, [this] {
            TopBarPanel* bar = Game().TopBarPanel;
            RisingAmount::FlyInto(*Coin, bar ? bar->CoinUI->Icon : nullptr, [] {
                // The top bar is looked up again when the flight ends instead of reusing `bar`, as
                // it may have changed in the meantime.
                if (TopBarPanel* top = Game().TopBarPanel) top->UpdateCoin();
            });
        });
        ShowValue(*Gem, GemRise, _gemCount, [this] {
            TopBarPanel* bar = Game().TopBarPanel;
            RisingAmount::FlyInto(*Gem, bar ? bar->GemUI->Icon : nullptr, [] {
                if (TopBarPanel* top = Game().TopBarPanel) top->UpdateGem();
            });
        });
    });
    // Stands outside the callback, so the 2 seconds count from the tap and not from the end of the
    // opening frames.
    buttons_.SlideIn(ButtonsDelay);
}

void ClaimChestScene::ShowValue(Engine::Node& element, Engine::Vec2 position, int value,
                                std::function<void()> onComplete) {
    RisingAmount::Show(element, position, value, std::move(onComplete));
}

void ClaimChestScene::OnNextLevelSuccess() { Game().OnNextLevel(); }

void ClaimChestScene::OnHomeOnClick() { Game().ShowHome(false); }

void ClaimChestScene::UpdateBg() { SceneBackground::Apply(*BackgroundImage, false); }
