/*
 * Builds and refreshes the weekend event screen and runs the claim of a reward. Load goes from
 * data to display: it reads the logo layouts and the category, sets the play controls, then lets
 * the reward and completion checks hide or replace them. That order matters, because the later
 * steps override what an earlier one switched on. A claim is paid and saved first and animated
 * afterwards; when the flights end, AfterReward runs the same three refresh steps again. The
 * flying_ flag joins the two halves, holding back a second claim while input is blocked.
 */
#include "events/EventScene.h"

#include "content/AssetDownloadManager.h"
#include "economy/EarnItemManager.h"
#include "economy/IconValue.h"
#include "economy/TopBarPanel.h"
#include "economy/WorldSpace.h"
#include "engine/core/Log.h"
#include "engine/files/Resources.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "engine/time/Clock.h"
#include "events/EventProgress.h"
#include "events/EventProgressItem.h"
#include "events/EventRewardClaim.h"
#include "events/EventSize.h"
#include "foundation/log/Debug.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/presets/Presets.h"
#include "foundation/save/StorageManager.h"
#include "play/GemPriceButton.h"
#include "play/LevelManager.h"
#include "play/QuestionPicture.h"
#include "shell/GameManager.h"
#include "shell/Style.h"
#include "shell/Widgets.h"
#include "shell/audio/AudioManager.h"
#include "shell/scenes/HomeScene.h"

namespace {
constexpr float ScreenWidth = 1080;
constexpr float ScreenHeight = 1920;
constexpr float InfoY = 660;
constexpr float ExpireY = 560;
constexpr float LogoY = 200;
constexpr float ProgressY = -260;
constexpr float ButtonY = -620;
constexpr float BackY = -820;
constexpr int FlightItems = 20;
// The icon stands in for a missing logo, dark grey at twice its size.
constexpr Engine::Color IconTint{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};

GameManager& Game() { return *GameManager::Instance(); }

// Built anew for each use: the claim state lives in the preferences, so these short-lived objects
// all see the same steps.
EventRewardClaim Claims() { return EventRewardClaim(NativeData::Instance(), *Game().StorageManager); }
}  // namespace

EventScene::EventScene() : Transitionable("EventScene") {
    BackgroundImage = AddBackground("Textures/bg/event_bg");

    auto iconFull = Widgets::Picture(*this, "IconFullImage", "", {0, LogoY}, {900, 450});
    iconFull->preserveAspect = true;
    iconFull->hideWithoutSprite = true;
    IconFullImage = iconFull.get();
    auto icon = Widgets::Picture(*this, "IconImage", "", {0, LogoY}, {150, 150});
    icon->hideWithoutSprite = true;
    IconImage = icon.get();

    auto info = Widgets::Label(*this, "InfoLabel", "", {0, InfoY}, {980, 120}, Style::HeadingSize, true);
    info->shadowColor = Style::TextShadow;
    info->bestFit = true;
    InfoLabel = info.get();
    auto expire = Widgets::Label(*this, "ExpireTimeLabel", "", {0, ExpireY}, {600, 70}, Style::BodySize, true);
    expire->shadowColor = Style::TextShadow;
    ExpireTimeLabel = expire.get();

    auto progress = AddNew<::EventProgress>();
    progress->anchoredPosition = {0, ProgressY};
    EventProgress = progress.get();
    // A tap on any chest claims the first waiting step, whichever chest was tapped, and does
    // nothing when none waits.
    for (EventProgressItem* item : EventProgress->Items) item->Overlay->AddListener([this] { OnEventReward(); });

    PlayCostPreset = &Presets::Int("UnlockedCatPlayCostPreset");
    auto cost = std::make_shared<GemPriceButton>("PlayCostButton", *PlayCostPreset, "PLAY", "Textures/UI/play",
                                                 Engine::Vec2{Style::ButtonWidth, Style::ButtonHeight});
    cost->anchoredPosition = {0, ButtonY};
    cost->CanBuy = [this] { return CanStartLevel(); };
    cost->OnBought([this] { OnEmojiEventClickSuccess(); });
    AddChild(cost);
    PlayCostButton = cost.get();
    // Shares its place with PlayCostButton and ClaimButton, so the refresh methods must leave at
    // most one of the three active.
    PlayButton = Widgets::LabelButton(*this, "PlayButton", "PLAY", {0, ButtonY},
                                      {Style::ButtonWidth, Style::ButtonHeight}, "Textures/UI/button_primary",
                                      [this] { OnPlay(); })
                     .get();
    ClaimButton = Widgets::LabelButton(*this, "ClaimButton", "CLAIM", {0, ButtonY},
                                       {Style::ButtonWidth, Style::ButtonHeight}, "Textures/UI/button_primary",
                                       [this] { OnEventReward(); })
                      .get();
    BackButton = Widgets::IconButton(*this, "BackButton", "Textures/UI/back", {-400, BackY}, 130,
                                     [] { Game().AlterHomeAndEvent(); })
                     .get();
    PlayCostButton->SetActive(false);
    PlayButton->SetActive(false);
    ClaimButton->SetActive(false);
}

void EventScene::Load(Transitionable* from, bool isNextLevel) {
    ReadLayouts();
    LoadPuzzleData();
    _nextLevel = isNextLevel;
    FromScene = from;
    UpdateTimer();
    EventProgress->Load();
    // ButtonUpdate has to come before the two checks: they can hide the play controls but do not
    // bring them back.
    ButtonUpdate();
    RewardStepCompleteCheck();
    EventCompleteCheck();
    // Comes after EventCompleteCheck, which gives IconImage the sprite that UpdateBg sizes.
    UpdateBg();
}

void EventScene::ReadLayouts() {
    if (layoutsRead_) return;
    // Set before the read, so a missing or damaged file is logged once and not tried again on
    // later loads.
    layoutsRead_ = true;
    std::string text;
    if (!Engine::Resources::ReadText(BgImageDataFile, text)) {
        Engine::Log::Error("The event logo layouts " + BgImageDataFile + " are missing; logos keep their place");
        return;
    }
    const auto layouts = EventBgImageData::ReadList(text);
    if (!layouts) {
        Engine::Log::Error("The event logo layouts " + BgImageDataFile + " are damaged; logos keep their place");
        return;
    }
    // emplace keeps the first layout when two share an Index.
    for (const EventBgImageData& layout : *layouts) _eventBgImageDataDic.emplace(layout.Index, layout);
}

void EventScene::LoadPuzzleData() {
    LevelManager& levels = *Game().LevelManager;
    const std::string& name = levels.ActiveEventCategoryName;
    if (name.empty()) return;
    // The same event keeps its questions and pictures; a different name falls through and replaces
    // them.
    if (_categoryData && _categoryData->Name == name) return;
    const CategoryData* category =
        AssetDownloadManager::Instance ? AssetDownloadManager::Instance->CategoryByName(name) : nullptr;
    // Nothing has been changed yet, so an unknown category leaves the earlier one, or none, in
    // place; with none, CanStartLevel is false.
    if (!category) {
        Engine::Log::Error("The event category " + name + " is not in the category list");
        return;
    }
    _categoryData = *category;
    levels.LoadLevelsFromJson(*category);
    _puzzleCount = levels.PuzzleTotalCount(name);
    EventProgress->Init(_puzzleCount);
    logo_ = QuestionPicture::FromBitmap(category->BgIcon());
    if (!logo_) Engine::Log::Warning("The event category " + name + " has no logo picture; its icon is shown");
    icon_ = QuestionPicture::FromBitmap(category->Icon());
    background_ = QuestionPicture::FromBitmap(category->BgColor());
}

std::string EventScene::TimeLeftText(Time end, Time utcNow) {
    // Moves now onto the event clock before subtracting: at 22:00 UTC that clock reads 18:00, so
    // an event ending at 20:00 has 2 hours left.
    return HomeScene::FormatTimeLeft(end - (utcNow - std::chrono::hours(4)));
}

void EventScene::UpdateTimer() {
    if (Game().LevelManager->ActiveEventCategoryName.empty()) return;
    const auto end = Game().EventEndTime();
    ExpireTimeLabel->SetText(end ? TimeLeftText(*end, Engine::Clock::Instance().UtcNow()) : "");
}

bool EventScene::CanStartLevel() const {
    if (!_categoryData) return false;
    if (!AssetDownloadManager::IsDownloaded(*_categoryData)) return false;
    return Game().LevelManager->PuzzleRemainCount(_categoryData->Name, GameType::EVENT, false) >=
           LevelManager::LevelLength;
}

void EventScene::ButtonUpdate() {
    const bool playable = CanStartLevel();
    if (!playable && _categoryData) Debug::Log("No event level can start now: the play controls are hidden");
    PlayButton->SetActive(playable && _nextLevel);
    PlayCostButton->SetActive(playable && !_nextLevel);
}

void EventScene::RewardStepCompleteCheck() {
    EventRewardClaim claims = Claims();
    const int eventLevel = Game().StorageManager->GameData.EventLevel;
    const EventSize size = EventSize::FromQuestions(_puzzleCount);
    Debug::Log("PuzzleCount: " + std::to_string(_puzzleCount));
    Debug::Log("levelCount=" + std::to_string(size.Levels) + ", splitVal=" + std::to_string(size.Split) +
               ", curVal=" + std::to_string(eventLevel));
    // With fewer than 15 questions Split is 0 and each step level would be 0, matching a player at
    // level 0 at once.
    if (size.HasSteps()) {
        for (int step = 1; step <= 3; ++step) {
            // With 47 questions there are 9 levels and a split of 3, so the steps fall due at
            // event levels 3, 6 and 9. Only a step still at 0 is moved to 1: a claimed one, at -1,
            // stays claimed when the screen opens again at the same level.
            if (eventLevel == size.StepLevel(step) && claims.Step(step) == 0) {
                claims.SetStep(step, 1);
                break;
            }
        }
    }
    Debug::Log(std::to_string(claims.Step(1)) + "/" + std::to_string(claims.Step(2)) + "/" +
               std::to_string(claims.Step(3)));

    // While a reward is flying the claim stays hidden even if a further step waits; AfterReward
    // clears flying_ and checks again.
    if (const auto waiting = claims.Waiting(); waiting && !flying_) {
        PlayButton->SetActive(false);
        PlayCostButton->SetActive(false);
        ClaimButton->SetActive(true);
        EventProgress->Items[static_cast<size_t>(*waiting - 1)]->CloseChestAnim();
    } else {
        ClaimButton->SetActive(false);
    }
    for (int step = 1; step <= 3; ++step)
        if (claims.Step(step) == -1) EventProgress->Items[static_cast<size_t>(step - 1)]->ShowOpenChest();
}

void EventScene::EventCompleteCheck() {
    // Step 3 is the last, so its claim alone decides that the event is complete; play is hidden
    // too, even if questions remain.
    if (Claims().Step(3) == -1) {
        InfoLabel->SetText("Event Complete!");
        PlayButton->SetActive(false);
        PlayCostButton->SetActive(false);
        ClaimButton->SetActive(false);
    } else {
        InfoLabel->SetText("Play " + (_categoryData ? _categoryData->DisplayName : std::string()) + " Event");
    }

    if (logo_) {
        IconFullImage->SetSprite(logo_);
        IconFullImage->SetActive(true);
        // A category with no layout keeps the logo's present size and place.
        const auto layout = _categoryData ? _eventBgImageDataDic.find(_categoryData->Index) : _eventBgImageDataDic.end();
        if (layout != _eventBgImageDataDic.end()) {
            const EventBgImageData& data = layout->second;
            IconFullImage->sizeDelta = data.FitToScreen ? Engine::Vec2{ScreenWidth, ScreenHeight}
                                                        : Engine::Vec2{data.SizeX, data.SizeY};
            IconFullImage->anchoredPosition = {data.PosX, data.PosY};
        }
        IconImage->SetActive(false);
    } else {
        IconImage->SetSprite(icon_);
        IconImage->color = IconTint;
        IconImage->scale = {2, 2};
        IconImage->SetActive(true);
        IconFullImage->SetActive(false);
    }
}

void EventScene::UpdateBg() {
    if (background_) BackgroundImage->SetSprite(background_);
    else BackgroundImage->SetSprite("Textures/bg/event_bg");
    if (IconImage->GetSprite()) IconImage->SetNativeSize();
}

void EventScene::OnEmojiEventClickSuccess() {
    if (!_categoryData) return;
    AudioManager::Instance().Play(AudioManager::Names::Play_Game, false);
    Game().ShowEventGame(*_categoryData);
}

void EventScene::OnPlay() {
    // Checked again at the tap, since the button's state dates from the last ButtonUpdate.
    if (CanStartLevel()) OnEmojiEventClickSuccess();
}

void EventScene::OnEventReward() {
    if (flying_) return;
    EventRewardClaim claims = Claims();
    const auto waiting = claims.Waiting();
    if (!waiting) return;
    const int step = *waiting;
    // Paying comes before any animation, so the coins and gems are already saved if the flight is
    // cut short. When the save fails, the step still waits and the claim control stays for another
    // try.
    if (!claims.Pay(step)) {
        InfoLabel->SetText("The reward could not be saved. Please try again.");
        return;
    }
    const EventRewardClaim::Reward reward = EventRewardClaim::For(step);
    EventProgressItem& item = *EventProgress->Items[static_cast<size_t>(step - 1)];
    const Engine::Vec2 start = WorldSpace::PositionOf(*item.CloseChest);
    item.ShowOpenChest();
    ClaimButton->SetActive(false);
    AudioManager::Instance().Play(AudioManager::Names::Chest_Opened, false);

    GameManager& game = Game();
    TopBarPanel* bar = game.TopBarPanel;
    EarnItemManager* flights = game.EarnItemManager;
    // Nothing to fly with or to: flying_ is still false here, so AfterReward refreshes the screen
    // without releasing input that was not blocked.
    if (!flights || !bar) {
        AfterReward();
        return;
    }
    flying_ = true;
    game.BlockInput();
    // The flight may end after the scene is gone; a weak pointer lets done find that out without
    // keeping the scene alive.
    std::weak_ptr<Engine::Node> weak = weak_from_this();
    const auto done = [weak] {
        if (auto self = std::static_pointer_cast<EventScene>(weak.lock())) self->AfterReward();
    };
    const Engine::Vec2 coinTarget = WorldSpace::PositionOf(*bar->CoinUI->Icon);
    const Engine::Vec2 gemTarget = WorldSpace::PositionOf(*bar->GemUI->Icon);
    // The flights are chained: the coin flight is given flyGems and the gem flight done. A part of
    // 0 is skipped, so a reward of 0 and 0 calls done at once and still unblocks input.
    const auto flyGems = [flights, start, gemTarget, gems = reward.Gems, done] {
        if (gems > 0) flights->Show(2, start, gemTarget, FlightItems, nullptr, done);
        else done();
    };
    if (reward.Coins > 0) flights->Show(1, start, coinTarget, FlightItems, nullptr, flyGems);
    else flyGems();
}

void EventScene::AfterReward() {
    if (flying_) Debug::Log("The event reward's coins and gems have arrived");
    // Released only when flying_ is set, which pairs it with the BlockInput in OnEventReward.
    if (flying_) Game().ReleaseInput();
    // Cleared before the checks below, because RewardStepCompleteCheck hides the claim of a
    // further waiting step while it is set.
    flying_ = false;
    ButtonUpdate();
    RewardStepCompleteCheck();
    EventCompleteCheck();
    if (TopBarPanel* bar = Game().TopBarPanel) {
        bar->UpdateCoin();
        bar->UpdateGem();
    }
}
