#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "offers/CustomDialog.h"
#include "shell/GameType.h"

namespace Engine {
class InputDispatcher;
class Task;
}  // namespace Engine

class LevelManager;
class StageManager;
class CategoryManager;
class SceneManager;
class StorageManager;
class EarnItemManager;
class FirebaseManager;
class RankManager;
class FreebieManager;
class MenuDialog;
class StoreDialog;
class NoCurrencyDialog;
class FreeGemDialog;
class CustomDebugDialog;
class DownloadCategoryDialog;
class NoNetworkDialog;
class FeedbackDialog;
class ValueAdDebugDialog;
class TopBarPanel;
class Transitionable;
class CategoryData;

// The spine of the game: it holds every manager, screen and shared dialog,
// runs the start-up sequence behind the preload screen, and owns every route
// from one full-screen scene to another. Screens never slide themselves in;
// they ask for a route here, which picks the scene, its slide and timing,
// and the work to do when the slide starts and ends.
class GameManager {
public:
    GameManager();
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // The first GameManager made; it lives for the whole run.
    static GameManager* Instance();

    ::LevelManager* LevelManager = nullptr;
    ::StageManager* StageManager = nullptr;
    ::CategoryManager* CategoryManager = nullptr;
    ::SceneManager* SceneManager = nullptr;
    ::StorageManager* StorageManager = nullptr;
    ::EarnItemManager* EarnItemManager = nullptr;
    ::FirebaseManager* FirebaseManager = nullptr;
    ::RankManager* RankManager = nullptr;
    ::FreebieManager* FreebieManager = nullptr;
    ::MenuDialog* MenuDialog = nullptr;
    ::StoreDialog* StoreDialog = nullptr;
    ::NoCurrencyDialog* NoCurrencyDialog = nullptr;
    ::FreeGemDialog* FreeGemDialog = nullptr;
    ::CustomDebugDialog* CustomDebugDialog = nullptr;
    ::DownloadCategoryDialog* DownloadCategoryDialog = nullptr;
    ::NoNetworkDialog* NoNetworkDialog = nullptr;
    ::FeedbackDialog* FeedbackDialog = nullptr;
    ::ValueAdDebugDialog* ValueAdDebugDialog = nullptr;
    ::TopBarPanel* TopBarPanel = nullptr;
    Engine::InputDispatcher* EventSystem = nullptr;
    GameType CurrentGameType = GameType::DEFAULT;

    // The start-up sequence, in its fixed order; ends when the home screen is
    // up and the music plays.
    Engine::Task StartUp();
    bool StartUpFinished() const { return startUpFinished_; }
    // Told the name of each start-up step as it begins (tests record the order).
    std::function<void(const std::string& step)> OnStartUpStep;

    // --- routes ---
    void ShowHome(bool appStarted);
    void ShowDailyBonus(std::function<void()> callback);
    void ShowBingoReward(Transitionable* scene);
    void ShowEvent(bool next);
    void AlterHomeAndEvent();
    void ShowLevelSelect(std::function<void()> callback);
    // Slides in the full category list for the active and the six rolled categories.
    void ShowAllCategories(const std::vector<CategoryData>& activeCategories,
                           const std::vector<CategoryData>& rolledCategories);
    // Starts an ordinary level of `categoryData` once its content is on the device.
    void ShowGame(const CategoryData& categoryData);
    // Starts an event level of the event category `categoryData`.
    void ShowEventGame(const CategoryData& categoryData);
    // The question on screen is over: scores it, then the between-question
    // screen, or after the fifth question records the level and shows its result.
    void ShowPuzzleSolved(bool correct, bool usedSolvedItHint);
    void OpenGameScene();
    void ShowNextPuzzle();
    void ShowClaimChest();
    void LevelCompleted(Transitionable* from, float delay);
    void OnNextLevel();
    void ShowBattlePassScroll(Transitionable* from);
    void RankUpdateCheck(std::function<void()> callback);
    void DailyBonusCheck(std::function<void()> callback);
    bool HasInternet() const;

    // Support and the testers' tools: the help dialog, the log panel (on or
    // off) and the value dialog.
    void ShowFeedback();
    void ToggleDebugLog();
    void ShowValueDebug();

    // Input blocking: the touch-input dispatcher off or on again.
    void BlockInput();
    void ReleaseInput();

    // The running weekend event's end.
    std::optional<std::chrono::system_clock::time_point> EventEndTime() const;
    // Shows a remote-configured dialog for the moment of play, when one is
    // due; true when one was shown.
    bool InvokeCustomDialog(CustomDialog::Location location);

private:
    // Slides from the home or level-select scene to the event scene.
    void SwitchToEvent(Transitionable* from, bool next);
    void TraceStep(const std::string& step);
    bool startUpFinished_ = false;
};
