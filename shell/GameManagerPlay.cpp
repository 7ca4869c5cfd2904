// The routes of trivia play: starting an ordinary or event level, and the
// end of each question with its scoring, the between-question screen and,
// after the fifth question, the level's record and result screen.

#include "content/CategoryData.h"
#include "content/CategoryManager.h"
#include "content/DownloadCategoryDialog.h"
#include "engine/core/Log.h"
#include "foundation/save/StorageManager.h"
#include "play/GameScene.h"
#include "play/LevelManager.h"
#include "play/LevelRecord.h"
#include "play/LevelSelectScene.h"
#include "services/EventLogger.h"
#include "play/StageCompleteScene.h"
#include "play/StageManager.h"
#include "play/TickTimer.h"
#include "play/TopBarTimer.h"
#include "rewards/ChestProgress.h"
#include "economy/TopBarPanel.h"
#include "services/AnalyticsLog.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"

namespace {
constexpr float SlideSeconds = 0.25f;
// The answer stays on screen this long before the next screen slides in.
constexpr float ResultSeconds = 1.5f;
constexpr int LastStage = 4;

// The between-question chest bar starts each level empty.
void ResetStageChestBar() {
    auto* scenes = GameManager::Instance()->SceneManager;
    if (scenes && scenes->StageCompleteScene) scenes->StageCompleteScene->ChestProgress->Init();
}

// Runs `then` once the category's content is on the device: through the
// download dialog when the game has one, at once otherwise.
void WithContent(GameManager& game, const CategoryData& category, std::function<void()> then) {
    if (game.DownloadCategoryDialog) game.DownloadCategoryDialog->Load(category, std::move(then));
    else then();
}
}  // namespace

void GameManager::ShowGame(const CategoryData& categoryData) {
    CurrentGameType = GameType::DEFAULT;
    StageManager->CurrentIndex = 0;
    LevelManager->CurrentCategory = categoryData;
    LevelManager->CurrentPuzzleEvent.reset();
    WithContent(*this, categoryData, [this, categoryData] {
        LevelManager->LoadLevelsFromJson(categoryData);
        if (LevelManager->PuzzleRemainCount(categoryData.Name, GameType::DEFAULT, false) < LevelManager::LevelLength) {
            // Used up during this run: it leaves the active pile and the
            // selection offers fresh choices instead of a level with gaps.
            Engine::Log::Error("The category " + categoryData.Name + " has too few unplayed questions for a level");
            if (CategoryManager) CategoryManager->UpdateCategoryPile();
            if (SceneManager->CurrentActiveScene == SceneManager->LevelSelectScene) {
                SceneManager->LevelSelectScene->Load();
                SceneManager->LevelSelectScene->OnReRoll(true);
            } else {
                ShowLevelSelect(nullptr);
            }
            return;
        }
        LevelManager->GenerateRandomPuzzleList(categoryData.Name, CurrentGameType);
        ResetStageChestBar();
        OpenGameScene();
    });
}

void GameManager::ShowEventGame(const CategoryData& categoryData) {
    CurrentGameType = GameType::EVENT;
    StageManager->CurrentIndex = 0;
    LevelManager->CurrentCategory.reset();
    LevelManager->CurrentPuzzleEvent = categoryData;
    WithContent(*this, categoryData, [this, categoryData] {
        LevelManager->LoadLevelsFromJson(categoryData);
        if (LevelManager->PuzzleRemainCount(categoryData.Name, GameType::EVENT, false) < LevelManager::LevelLength) {
            // Every event question has been played: the event screen stays.
            Engine::Log::Error("The event category " + categoryData.Name + " has too few unplayed questions for a level");
            return;
        }
        LevelManager->GenerateRandomPuzzleList(categoryData.Name, CurrentGameType);
        if (StorageManager->GameData.EventLevel == 0) EventLogger::EventCategoryStarted();
        ResetStageChestBar();
        OpenGameScene();
    });
}

void GameManager::ShowPuzzleSolved(bool correct, bool usedSolvedItHint) {
    BlockInput();
    if (TickTimer* timer = TopBarTimer::Current()) timer->StopTimer();
    StageManager->UpdateScore(correct, usedSolvedItHint);
    const int stage = StageManager->CurrentIndex;
    StageManager->CurrentIndex = stage + 1;
    if (stage >= LastStage) {
        LevelRecord::Write(*this);
        LevelCompleted(SceneManager->GameScene, ResultSeconds);
        return;
    }

    const bool event = CurrentGameType == GameType::EVENT;
    const auto& category = event ? LevelManager->CurrentPuzzleEvent : LevelManager->CurrentCategory;
    const GameData& record = StorageManager->GameData;
    if (stage < static_cast<int>(LevelManager->CurrentPuzzleList.size())) {
        const Level& question = LevelManager->CurrentPuzzleList[stage];
        EventLogger::QuestionCompleted(correct, category ? category->DisplayName : std::string(), question.Intensity,
                                         question.Id, event ? record.EventLevel : record.Level);
    }
    SceneManager->TransitionFromTo(
        TransParam(SceneManager->GameScene, TransitionType::CENTER_TO_LEFT, ResultSeconds, SlideSeconds, nullptr, nullptr),
        TransParam(
            SceneManager->StageCompleteScene, TransitionType::RIGHT_TO_CENTER, ResultSeconds, SlideSeconds,
            [this] {
                SceneManager->StageCompleteScene->Load();
                TopBarPanel->ShowAsDefault();
            },
            [this] { ReleaseInput(); }));
}
