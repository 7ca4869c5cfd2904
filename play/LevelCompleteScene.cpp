/*
 * Runs the level-end screen: it shows the result, offers extra stars for a video and leads on to
 * the chest, the next level or home. Load fills the parts from the game state and starts the bonus
 * wheel when a video is available. The star total in StageManager is the shared state: the badge
 * shows it, and UpdateButtons picks the way onward from it. Bonus stars change that total, so the
 * buttons leave the screen first and are chosen again once the stars are counted. Button listeners
 * live from OnEnable to OnDisable.
 */
#include "play/LevelCompleteScene.h"

#include "play/LevelAnswersRow.h"

#include <exception>

#include "economy/EarnItem.h"
#include "economy/EarnItemManager.h"
#include "economy/TopBarPanel.h"
#include "economy/WorldSpace.h"
#include "engine/core/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "foundation/save/StorageManager.h"
#include "offers/AdvertManager.h"
#include "play/NodeAnimations.h"
#include "services/EventLogger.h"
#include "play/SceneBackground.h"
#include "play/StageManager.h"
#include "rewards/ChestProgress.h"
#include "rewards/Wheel.h"
#include "shell/GameManager.h"
#include "shell/NoNetworkDialog.h"
#include "shell/Style.h"
#include "shell/Widgets.h"
#include "shell/audio/AudioManager.h"

namespace {
constexpr float CanvasWidth = 1080;
constexpr float RibbonY = 560;
constexpr float ChestBarY = 250;
constexpr float ChestBarScale = 1.25f;
constexpr float WheelY = -20;
constexpr float WatchY = -300;
constexpr float AnswersRowY = -470;
constexpr float SlideSeconds = 0.25f;
constexpr float SideButtonY = 280;
constexpr Engine::Vec2 SideButtonSize{320, 160};
constexpr Engine::Vec2 ClaimSize{560, 160};
constexpr const char* VideoPlacement = "SLIDER";
// Where the bonus stars leave from, in world units.
constexpr Engine::Vec2 StarSource{0, -1};

GameManager& Game() { return *GameManager::Instance(); }

std::shared_ptr<Engine::Button> AnchoredAtBottom(std::shared_ptr<Engine::Button> button) {
    // With both anchors on the bottom centre, y counts up from the bottom edge and x = 0 is the
    // middle, which the slide positions rely on.
    button->anchorMin = button->anchorMax = {0.5f, 0};
    return button;
}

// The distance from the middle at which a button is just out of view: a 320 wide button needs 540
// + 160 = 700.
float OffScreenX(const Engine::Node& button) { return CanvasWidth / 2 + button.sizeDelta.x / 2; }
}  // namespace

LevelCompleteScene::LevelCompleteScene() : Transitionable("LevelCompleteScene") {
    BackgroundImage = AddBackground(SceneBackground::MainBackground);

    auto ribbon = Widgets::Picture(*this, "Ribbon", "Textures/UI/ribbon", {0, RibbonY}, {860, 240});
    ribbon->drawMode = Engine::Image::DrawMode::Sliced;
    ribbon->preserveAspect = false;
    auto title = ribbon->AddNew<Engine::Text>("LevelTxt", TitleFor(1), Style::TitleSize, true);
    Widgets::Rim(*title);
    title->StretchToParent(150, 50, 150, 24);
    title->bestFit = true;
    title->lineSpacing = 1.05f;
    title->shadowColor = Style::TextShadow;
    LevelTxt = title.get();

    auto chests = AddNew<::ChestProgress>();
    chests->anchoredPosition = {0, ChestBarY};
    chests->scale = {ChestBarScale, ChestBarScale};
    ChestProgress = chests.get();

    // Without a bonus wheel the middle of the screen shows the level's stars.
    auto badge = Widgets::Picture(*this, "StarsBadge", "Textures/UI/star", {0, WheelY + 40}, {300, 300});
    auto stars = badge->AddNew<Engine::Text>("Stars", "0", Style::NumberSize + 24, true);
    Widgets::Rim(*stars);
    stars->StretchToParent(40, 70, 40, 60);
    stars->bestFit = true;
    stars->color = Style::TextLight;
    stars->shadowColor = Style::TextShadow;
    StarsBadge = badge.get();
    StarsText = stars.get();

    auto row = AddNew<::LevelAnswersRow>();
    row->anchoredPosition = {0, AnswersRowY};
    AnswersRow = row.get();

    auto wheel = AddNew<::Wheel>();
    wheel->anchoredPosition = {0, WheelY};
    Wheel = wheel.get();

    auto watch = Widgets::LabelButton(*this, "WatchVideoButton", "Watch", {0, WatchY}, {420, 160},
                                      "Textures/UI/button_secondary");
    if (auto* label = Widgets::ButtonLabel(*watch)) label->StretchToParent(120, 12, 24, 18);
    Widgets::Picture(*watch, "Video", "Textures/UI/video", {-130, 6}, {96, 96});
    WatchVideoButton = watch.get();

    ClaimChestButton = AnchoredAtBottom(Widgets::LabelButton(*this, "ClaimChestButton", "Claim Chest",
                                                             {0, ClaimHiddenY}, ClaimSize))
                           .get();
    NextLevelButton =
        AnchoredAtBottom(Widgets::LabelButton(*this, "NextLevelButton", "Next", {0, SideButtonY}, SideButtonSize)).get();
    HomeButton = AnchoredAtBottom(Widgets::LabelButton(*this, "HomeButton", "Home", {0, SideButtonY}, SideButtonSize,
                                                       "Textures/UI/button_secondary"))
                     .get();
    // Comes last because it uses all three button pointers and the widths of the side buttons.
    PlaceButtonsOffScreen();
}

std::string LevelCompleteScene::TitleFor(int level) { return "Level " + std::to_string(level) + "\nComplete!"; }

void LevelCompleteScene::Load() {
    GameManager& game = Game();
    const GameData& record = game.StorageManager->GameData;
    LevelTxt->SetText(TitleFor(game.CurrentGameType == GameType::EVENT ? record.EventLevel : record.Level));
    // Init runs before each Load here; the later refreshes after a bonus call Load alone.
    ChestProgress->Init();
    ChestProgress->Load();
    // This one flag decides the middle of the screen: wheel and watch button together, or the star
    // badge in their place.
    const bool video = AdvertManager::Instance && AdvertManager::Instance->IsRewardedVideoAvailable();
    Wheel->SetActive(video);
    WatchVideoButton->SetActive(video);
    StarsBadge->SetActive(!video);
    ShowStars();
    AnswersRow->Show(game.StageManager->Scores);
    // A watched bonus leaves this button disabled and its label showing the amount won, so both
    // are reset for the next level.
    WatchVideoButton->interactable = true;
    if (auto* label = Widgets::ButtonLabel(*WatchVideoButton)) label->SetText("Watch");
    if (video) Wheel->Play();
    // Holds the buttons back for three seconds before they slide in. The later calls use much
    // shorter delays.
    UpdateButtons(3);
    AudioManager::Instance().Play(AudioManager::Names::Level_Complete, false);
    UpdateBg();
}

void LevelCompleteScene::ShowStars() { StarsText->SetText(std::to_string(Game().StageManager->TotalScore())); }

void LevelCompleteScene::UpdateBg() { SceneBackground::Apply(*BackgroundImage, false); }

void LevelCompleteScene::PlaceButtonsOffScreen() {
    // Running or waiting slides are stopped first, otherwise they would go on moving the buttons
    // after they were put back.
    for (Engine::Button* button : {ClaimChestButton, NextLevelButton, HomeButton}) NodeAnimations::Stop(*button);
    ClaimChestButton->anchoredPosition.y = ClaimHiddenY;
    NextLevelButton->anchoredPosition.x = OffScreenX(*NextLevelButton);
    HomeButton->anchoredPosition.x = -OffScreenX(*HomeButton);
}

// Starts from the hidden positions each time, so it can be called again whenever the total or the
// situation changes.
void LevelCompleteScene::UpdateButtons(float delay) {
    PlaceButtonsOffScreen();
    // With enough stars only the chest button comes in, and the side buttons stay outside, so the
    // chest is the one way onward offered here.
    if (Game().StageManager->TotalScore() >= ChestFrom) {
        Engine::NodeTweens::MoveY(*ClaimChestButton, ClaimShownY, SlideSeconds)
            ->SetEase(Engine::Ease::OutBack)
            ->SetDelay(delay);
        return;
    }
    Engine::NodeTweens::MoveX(*NextLevelButton, SideShownX, SlideSeconds)
        ->SetEase(Engine::Ease::OutBack)
        ->SetDelay(delay)
        ->OnStart([] { AudioManager::Instance().Play(AudioManager::Names::Left_Right_Button_Appear, false); });
    Engine::NodeTweens::MoveX(*HomeButton, -SideShownX, SlideSeconds)->SetEase(Engine::Ease::OutBack)->SetDelay(delay);
}

// Logs a failure instead of passing it on, so that claiming, leaving or disabling the screen still
// goes through. It may run twice for one exit, once from the click and again from OnDisable.
void LevelCompleteScene::StopWheel() {
    try {
        Wheel->Stop();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Stopping the bonus wheel failed: ") + error.what());
    }
}

void LevelCompleteScene::OnChestClaimOnClick() {
    StopWheel();
    Game().ShowClaimChest();
}

// Without internet nothing is changed: the wheel keeps its state and the player can tap again.
void LevelCompleteScene::OnWatchVideoOnClick() {
    GameManager& game = Game();
    if (!game.HasInternet()) {
        if (game.NoNetworkDialog) game.NoNetworkDialog->Show();
        return;
    }
    StopWheel();
    // Read after the stop, so the value belongs to the wheel at rest. The callback below captures
    // it, which fixes the prize before the video starts.
    const int value = Wheel->GetValue();
    if (auto* label = Widgets::ButtonLabel(*WatchVideoButton)) label->SetText("+" + std::to_string(value));
    Wheel->SetActive(false);
    StarsBadge->SetActive(true);
    ChestProgress->Load();
    // Also cancels a slide still waiting from Load, so no way onward appears while the video is
    // being shown.
    PlaceButtonsOffScreen();
    if (!AdvertManager::Instance) {
        Engine::Log::Error("No rewarded-video service; the bonus cannot be offered");
        UpdateButtons(0.1f);
        return;
    }
    game.BlockInput();
    // The first callback grants the stars and leaves releasing input to OnBonusVideoWatched. The
    // second grants nothing, releases input and brings the buttons back.
    AdvertManager::Instance->ShowRewardedAd(
        VideoPlacement,
        [this, value] {
            EventLogger::VideoAdView(VideoPlacement);
            AudioManager::Instance().Play(AudioManager::Names::More_Star_Earned, false);
            WatchVideoButton->interactable = false;
            OnBonusVideoWatched(value);
        },
        [this] {
            Game().ReleaseInput();
            UpdateButtons(0.1f);
        });
}

// Input stays blocked until the stars are counted, and only then are the buttons chosen, since the
// bonus may have lifted the total to the chest threshold.
void LevelCompleteScene::OnBonusVideoWatched(int value) {
    GameManager& game = Game();
    game.BlockInput();
    StageManager& stages = *game.StageManager;
    EarnItemManager* items = game.EarnItemManager;
    if (!items || value <= 0) {
        // Without the flight the stars still count, all at once.
        stages.AddScore(value);
        ChestProgress->Load();
        ShowStars();
        game.ReleaseInput();
        UpdateButtons(0.5f);
        return;
    }
    items->SetUp(0.5f, 1, 0.5f, 1);
    const int flying = std::min(value, EarnItemManager::MaxShownItems);
    // Shared so that the count outlives this function and carries over from one arrival to the
    // next. If the cap were 10 and the value 25, ten arrivals would add 1 each and the tenth also
    // the remaining 15, making 25 in all.
    auto arrived = std::make_shared<int>(0);
    items->Show(
        EarnItem::StarKind, StarSource, WorldSpace::PositionOf(*ChestProgress->StarRT), value,
        [this, &stages, arrived, flying, value] {
            stages.AddScore(1);
            // The last star brings what the capped flight did not show.
            if (++*arrived == flying) stages.AddScore(value - flying);
            ChestProgress->Load();
            ShowStars();
        },
        [this] {
            // Runs the closing steps of the branch without a flight, but from the flight's second
            // callback.
            Game().ReleaseInput();
            UpdateButtons(0.5f);
        });
}

void LevelCompleteScene::OnHomeOnClick() {
    StopWheel();
    Game().ShowHome(false);
}

void LevelCompleteScene::OnNextLevelSuccess() {
    StopWheel();
    Game().OnNextLevel();
}

void LevelCompleteScene::OnEnable() {
    // A repeated enable must not add the listeners twice, or one tap would run its action twice.
    if (listening_) return;
    listening_ = true;
    listeners_[0] = ClaimChestButton->AddListener([this] { OnChestClaimOnClick(); });
    listeners_[1] = WatchVideoButton->AddListener([this] { OnWatchVideoOnClick(); });
    listeners_[2] = NextLevelButton->AddListener([this] { OnNextLevelSuccess(); });
    listeners_[3] = HomeButton->AddListener([this] { OnHomeOnClick(); });
}

void LevelCompleteScene::OnDisable() {
    if (listening_) {
        listening_ = false;
        // The order must match the indices used in OnEnable, because each id is only meaningful to
        // the button that gave it.
        Engine::Button* buttons[] = {ClaimChestButton, WatchVideoButton, NextLevelButton, HomeButton};
        for (int i = 0; i < 4; ++i) buttons[i]->RemoveListener(listeners_[i]);
    }
    // Outside the guard, so the wheel is stopped even when no listeners were attached.
    StopWheel();
}
