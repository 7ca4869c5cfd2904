/*
 * Routes the game from one full-screen scene to another. A route describes its slide in TransParam
 * values and hands them to SceneManager, with one callback for the slide's start, which loads the
 * scene and usually sets the top bar, and an optional one for its end. The ways home and to the
 * next level first pass through checks that may put another screen in between, so the rest of the
 * route travels along as a callback. Input blocked for a two-sided slide is released in that
 * slide's end callback, so a new path that blocks input has to release it too.
 */
#include "shell/GameManager.h"

#include "content/AssetDownloadManager.h"
#include "content/CategoryData.h"
#include "content/DownloadCategoryDialog.h"
#include "economy/RankManager.h"
#include "economy/TopBarPanel.h"
#include "engine/core/IsoTime.h"
#include "engine/input/InputDispatcher.h"
#include "engine/system/Reachability.h"
#include "engine/time/Clock.h"
#include "foundation/log/Debug.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/presets/Presets.h"
#include "foundation/save/StorageManager.h"
#include "offers/CustomDialogManager.h"
#include "play/CategorySelectScene.h"
#include "play/GameScene.h"
#include "play/LevelCompleteScene.h"
#include "play/LevelManager.h"
#include "play/LevelSelectScene.h"
#include "play/StageCompleteScene.h"
#include "play/StageManager.h"
#include "pass/BattlePassScrollScene.h"
#include "rewards/ChestProgress.h"
#include "bingo/BingoChestPayment.h"
#include "bingo/BingoDay.h"
#include "bingo/BingoRewardScene.h"
#include "content/CategoryManager.h"
#include "rewards/ClaimChestScene.h"
#include "rewards/DailyBonusDue.h"
#include "rewards/DailyBonusScene.h"
#include "events/EventScene.h"
#include "rewards/MultiBonusChestScene.h"
#include "rewards/SingleBonusChestScene.h"
#include "shell/SceneManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/scenes/HomeScene.h"

namespace {
// The function-local static starts out null before any GameManager exists, and the returned
// reference lets the constructor and destructor write the same slot that Instance reads.
GameManager*& InstanceSlot() {
    static GameManager* instance = nullptr;
    return instance;
}

constexpr float SlideSeconds = 0.25f;
}  // namespace

GameManager::GameManager() {
    // A GameManager made while another holds the slot leaves it alone, and the destructor clears
    // the slot only for its holder, so destroying a second one does not unregister the first.
    if (!InstanceSlot()) InstanceSlot() = this;
}

GameManager::~GameManager() {
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
}

GameManager* GameManager::Instance() { return InstanceSlot(); }

// No count of blocks is kept here: a single ReleaseInput follows any number of BlockInput calls.
// Without an EventSystem both do nothing.
void GameManager::BlockInput() {
    if (EventSystem) EventSystem->SetEnabled(false);
}

void GameManager::ReleaseInput() {
    if (EventSystem) EventSystem->SetEnabled(true);
}

bool GameManager::HasInternet() const { return Engine::Reachability::HasNetwork(); }

bool GameManager::InvokeCustomDialog(CustomDialog::Location location) {
    // With no dialog manager the answer is false, the same as when no dialog was shown.
    return CustomDialogManager::Instance && CustomDialogManager::Instance->Invoke(location);
}

std::optional<std::chrono::system_clock::time_point> GameManager::EventEndTime() const {
    // A missing key means that no end time is known and gives nullopt; a stored text is returned
    // as IsoTime::Parse reads it.
    if (!NativeData::Instance().HasKey(PrefKeys::CUR_EVENT_END_TIME)) return std::nullopt;
    return Engine::IsoTime::Parse(NativeData::Instance().GetKey<std::string>(PrefKeys::CUR_EVENT_END_TIME));
}

void GameManager::ShowHome(bool appStarted) {
    auto* current = SceneManager->CurrentActiveScene;
    // Already at home, the route ends here: neither check runs and no custom dialog is asked for.
    if (current == SceneManager->HomeScene) return;
    // The battle pass leaves through its own Close, since its Load was given either the scene it
    // came from or a callback to carry on with. The checks below are skipped on this path.
    if (current == SceneManager->BattlePassScrollScene) {
        SceneManager->BattlePassScrollScene->Close();
        return;
    }
    // The order is rank check, daily bonus check, then the home slide. Each stage starts only when
    // the one before runs its callback, possibly long after ShowHome has returned, which is why
    // appStarted is captured by value.
    RankUpdateCheck([this, appStarted] {
        DailyBonusCheck([this, appStarted] {
            SceneManager->TransitionTo(TransParam(
                SceneManager->HomeScene, TransitionType::RIGHT_TO_CENTER, 0, SlideSeconds,
                [this] {
                    SceneManager->HomeScene->Load();
                    TopBarPanel->ShowAsDefault();
                },
                [this, appStarted] {
                    if (appStarted) Debug::Log("Start-up complete: the home screen is shown");
                    InvokeCustomDialog(appStarted ? CustomDialog::Location::APP_STARTED
                                                  : CustomDialog::Location::MAIN_MENU_RETURN);
                }));
        });
    });
}

void GameManager::RankUpdateCheck(std::function<void()> callback) {
    // With nothing available the callback runs at once, inside this call, and no slide happens.
    // Otherwise the battle pass screen comes in and receives the callback through Load, so the
    // caller's route pauses there. A null callback is accepted on the direct path.
    if (!RankManager->CheckAvailablity()) {
        if (callback) callback();
        return;
    }
    // Input stays off while the two screens cross and comes back in the end callback of the
    // incoming slide.
    BlockInput();
    SceneManager->TransitionFromTo(
        TransParam(SceneManager->CurrentActiveScene, TransitionType::CENTER_TO_LEFT, 0, SlideSeconds, nullptr, nullptr),
        TransParam(
            SceneManager->BattlePassScrollScene, TransitionType::RIGHT_TO_CENTER, 0, SlideSeconds,
            [this, callback] {
                TopBarPanel->ShowAsDefault();
                SceneManager->BattlePassScrollScene->Load(nullptr, callback);
            },
            [this] { ReleaseInput(); }));
}

void GameManager::DailyBonusCheck(std::function<void()> callback) {
    // A preset of 1 selects the bingo board, which is prepared without a screen of its own, so the
    // callback follows at once. Any other value selects the daily bonus screen, shown only when it
    // is due.
    if (Presets::Int("DailyBonusChestFeature").Value == 1) {
        auto& prefs = NativeData::Instance();
        // Settling uses the save data and comes before the board is replaced or loaded, so the
        // save must have been read by now; StartUp does that well ahead of ShowHome.
        BingoChestPayment::Settle(*StorageManager);
        const auto now = Engine::Clock::Instance().UtcNow();
        const std::string made = prefs.GetKey<std::string>(PrefKeys::DAILY_BINGO_TIMESTAMP, std::string());
        if (BingoDay::NewBoardDue(made, now, Presets::Int("BingoDayTimer").Value)) {
            // The stamp comes from the same moment that was tested above, so a date change between
            // the two steps cannot make them disagree.
            prefs.SetKey(PrefKeys::DAILY_BINGO_TIMESTAMP, BingoDay::DateText(now));
            CategoryManager->CreateBingoBoard();
        } else {
            CategoryManager->LoadBingoBoard();
        }
        if (callback) callback();
        return;
    }
    // Exactly one branch uses the callback: the bonus screen receives it through Load, or it runs
    // here when no bonus is due.
    if (DailyBonusDue::Check(StorageManager->GameData)) ShowDailyBonus(std::move(callback));
    else if (callback) callback();
}

void GameManager::ShowDailyBonus(std::function<void()> callback) {
    SceneManager->TransitionTo(TransParam(
        SceneManager->DailyBonusScene, TransitionType::RIGHT_TO_CENTER, 0, SlideSeconds,
        [this, callback] {
            SceneManager->DailyBonusScene->Load(callback);
            TopBarPanel->ShowAsDefault();
        },
        nullptr));
}

void GameManager::ShowBingoReward(Transitionable* scene) {
    SceneManager->TransitionTo(TransParam(
        SceneManager->BingoRewardScene, TransitionType::RIGHT_TO_CENTER, 0, SlideSeconds,
        [this, scene] {
            SceneManager->BingoRewardScene->Load(scene);
            // The custom dialog for entering bingo is asked for in the end callback, once the
            // slide is over.
            TopBarPanel->ShowAsDefault();
        },
        [this] { InvokeCustomDialog(CustomDialog::Location::BINGO_ENTERED); }));
}

void GameManager::ShowEvent(bool next) {
    SceneManager->TransitionTo(TransParam(
        SceneManager->EventScene, TransitionType::RIGHT_TO_CENTER, 0, SlideSeconds,
        [this, next] {
            TopBarPanel->ShowAsDefault();
            // The casts give both branches one pointer type, which the conditional operator needs.
            // With next true the event screen gets level select as its origin, otherwise home.
            Transitionable* origin = next ? static_cast<Transitionable*>(SceneManager->LevelSelectScene)
                                          : static_cast<Transitionable*>(SceneManager->HomeScene);
            SceneManager->EventScene->Load(origin, next);
        },
        nullptr));
}

// Unlike ShowEvent, this names the outgoing scene itself and slides it left as the event scene
// enters. The top bar is left as it is.
void GameManager::SwitchToEvent(Transitionable* from, bool next) {
    SceneManager->TransitionFromTo(
        TransParam(from, TransitionType::CENTER_TO_LEFT, 0, SlideSeconds, nullptr, nullptr),
        TransParam(SceneManager->EventScene, TransitionType::RIGHT_TO_CENTER, 0, SlideSeconds,
                   [this, from, next] { SceneManager->EventScene->Load(from, next); }, nullptr));
    AudioManager::Instance().Play(AudioManager::Names::Dialog_Appear, false);
}

// Works as a toggle: from home or level select it opens the event screen, and from any other scene
// it takes the way back out of the event screen.
void GameManager::AlterHomeAndEvent() {
    auto* current = SceneManager->CurrentActiveScene;
    // No current scene counts as home.
    const bool fromHome = !current || current == SceneManager->HomeScene;
    if (fromHome || current == SceneManager->LevelSelectScene) {
        // A missing download manager and an unknown name both end as null, which leaves the player
        // on the current screen with a warning in the log.
        const CategoryData* event =
            AssetDownloadManager::Instance ? AssetDownloadManager::Instance->CategoryByName(LevelManager->ActiveEventCategoryName)
                                           : nullptr;
        if (!event) {
            Debug::LogWarning("No event category named " + LevelManager->ActiveEventCategoryName);
            return;
        }
        // The event screen opens once the event category is on the device.
        DownloadCategoryDialog->Load(*event, [this, fromHome] {
            // The starting screen was noted when the route was asked for, so the direction does
            // not change however long the download dialog takes.
            if (fromHome) SwitchToEvent(SceneManager->HomeScene, false);
            else SwitchToEvent(SceneManager->LevelSelectScene, true);
        });
        return;
    }
    // The way back leads to the scene the event screen was opened from, or home when none is
    // recorded. Level select is loaded again on return, while home only gets its top bar.
    Transitionable* back = SceneManager->EventScene->FromScene;
    const bool toLevelSelect = back == SceneManager->LevelSelectScene;
    if (!back) back = SceneManager->HomeScene;
    SceneManager->TransitionFromTo(
        TransParam(SceneManager->EventScene, TransitionType::CENTER_TO_RIGHT, 0, SlideSeconds, nullptr, nullptr),
        TransParam(back, TransitionType::LEFT_TO_CENTER, 0, SlideSeconds,
                   [this, toLevelSelect] {
                       if (toLevelSelect) SceneManager->LevelSelectScene->Load();
                       TopBarPanel->ShowAsDefault();
                   },
                   nullptr));
    AudioManager::Instance().Play(AudioManager::Names::Dialog_Appear, false);
}

void GameManager::ShowLevelSelect(std::function<void()> callback) {
    SceneManager->TransitionTo(TransParam(
        SceneManager->LevelSelectScene, TransitionType::RIGHT_TO_CENTER, 0, SlideSeconds,
        [this] {
            SceneManager->LevelSelectScene->Load();
            TopBarPanel->ShowAsDefault();
        },
        [this, callback] {
            // The re-roll waits for the end of the slide, and the callback comes after it, so
            // OnNextLevel's custom dialog is asked for last. Passing null is fine.
            SceneManager->LevelSelectScene->OnReRoll(true);
            if (callback) callback();
        }));
}

void GameManager::ShowAllCategories(const std::vector<CategoryData>& activeCategories,
                                    const std::vector<CategoryData>& rolledCategories) {
    // The callback holds copies of both lists, so it does not depend on the caller's vectors still
    // existing when the slide starts.
    SceneManager->TransitionTo(TransParam(
        SceneManager->CategorySelectScene, TransitionType::RIGHT_TO_CENTER, 0, SlideSeconds,
        [this, activeCategories, rolledCategories] {
            SceneManager->CategorySelectScene->Load(activeCategories, rolledCategories);
            TopBarPanel->ShowAsDefault();
        },
        nullptr));
}

// Opens the first question of a level. ShowGame and ShowEventGame have set the question index to 0
// before coming here; the score is reset as the slide starts.
void GameManager::OpenGameScene() {
    SceneManager->TransitionTo(TransParam(
        SceneManager->GameScene, TransitionType::RIGHT_TO_CENTER, 0, SlideSeconds,
        [this] {
            SceneManager->GameScene->Load(false);
            StageManager->ResetScore();
            TopBarPanel->ShowAsGame();
        },
        [this] { SceneManager->StageCompleteScene->ChestProgress->Init(); }));
}

// Leaves the score alone, unlike OpenGameScene, so that points add up across the level until
// LevelCompleted reads the total.
void GameManager::ShowNextPuzzle() {
    SceneManager->TransitionTo(TransParam(
        SceneManager->GameScene, TransitionType::RIGHT_TO_CENTER, 0, SlideSeconds,
        [this] {
            SceneManager->GameScene->Load(false);
            TopBarPanel->ShowAsGame();
        },
        nullptr));
}

void GameManager::ShowClaimChest() {
    SceneManager->TransitionTo(TransParam(
        SceneManager->ClaimChestScene, TransitionType::RIGHT_TO_CENTER, 0, SlideSeconds,
        [this] {
            TopBarPanel->ShowAsDefault();
            SceneManager->ClaimChestScene->Load();
        },
        nullptr));
}

// The total picks the result screen: 74 gives the plain level result, while 75 gives a bonus
// chest, the multi one when BonusChestSlider is 1. The scene and its loader are chosen together so
// that the screen that slides in is the one that gets loaded.
void GameManager::LevelCompleted(Transitionable* from, float delay) {
    const int total = StageManager->TotalScore();
    Transitionable* next;
    std::function<void()> load;
    if (total < 75) {
        next = SceneManager->LevelCompleteScene;
        load = [this] { SceneManager->LevelCompleteScene->Load(); };
    } else if (Presets::Int("BonusChestSlider").Value == 1) {
        next = SceneManager->MultiBonusChestScene;
        load = [this] { SceneManager->MultiBonusChestScene->Load(); };
    } else {
        // Any value other than 1 uses the single bonus chest screen.
        next = SceneManager->SingleBonusChestScene;
        load = [this] { SceneManager->SingleBonusChestScene->Load(); };
    }
    // Both slides share the delay so that they move together. With the 1.5 s that ShowPuzzleSolved
    // passes, they start at 1.5 s and end at 1.75 s; the end callback then releases the input
    // which that method blocked.
    SceneManager->TransitionFromTo(
        TransParam(from, TransitionType::CENTER_TO_LEFT, delay, SlideSeconds, nullptr, nullptr),
        TransParam(
            next, TransitionType::RIGHT_TO_CENTER, delay, SlideSeconds,
            [this, load] {
                TopBarPanel->ShowAsDefault();
                load();
            },
            [this] { ReleaseInput(); }));
}

void GameManager::OnNextLevel() {
    RankUpdateCheck([this] {
        // The game type is read when the rank check lets the route go on, not when OnNextLevel is
        // called. Event play returns to the event screen without a NEXT_LEVEL dialog.
        if (CurrentGameType == GameType::EVENT) ShowEvent(true);
        else ShowLevelSelect([this] { InvokeCustomDialog(CustomDialog::Location::NEXT_LEVEL); });
    });
}

void GameManager::ShowBattlePassScroll(Transitionable* from) {
    SceneManager->TransitionTo(TransParam(
        SceneManager->BattlePassScrollScene, TransitionType::RIGHT_TO_CENTER, 0, SlideSeconds,
        [this, from] {
            // The answer is not used: this route opens the screen either way. It passes the origin
            // and no callback, the reverse of RankUpdateCheck.
            RankManager->CheckAvailablity();
            SceneManager->BattlePassScrollScene->Load(from, nullptr);
            TopBarPanel->ShowAsDefault();
        },
        nullptr));
}
