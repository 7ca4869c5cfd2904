/*
 * Runs the start-up as one coroutine: services first, then the save, the downloaded content and
 * the categories, and last the route to the home screen. The order matters because later steps use
 * what earlier ones prepared, such as the save that the daily bonus check reads. The coroutine
 * works on this GameManager across its waits, so the object has to outlive it.
 */
#include "content/AssetDownloadManager.h"
#include "content/CategoryManager.h"
#include "economy/TopBarPanel.h"
#include "engine/task/Task.h"
#include "engine/task/WaitFrames.h"
#include "engine/task/WaitSeconds.h"
#include "events/EventRewardClaim.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/save/StorageManager.h"
#include "foundation/session/Session.h"
#include "offers/AdvertManager.h"
#include "pass/BattlePassScrollScene.h"
#include "rewards/FreebieManager.h"
#include "services/AdjustManager.h"
#include "services/ConsentManager.h"
#include "services/EventLogger.h"
#include "services/FBManager.h"
#include "services/FirebaseManager.h"
#include "services/NotificationManager.h"
#include "services/ServicesCoreManager.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/scenes/HomeScene.h"
#include "shell/scenes/PreloadScene.h"

void GameManager::TraceStep(const std::string& step) {
    // Called ahead of a step, so a listener has the name even of a step that does not finish.
    if (OnStartUpStep) OnStartUpStep(step);
}

// Brings every service and all content up, in this fixed order, behind the
// preload screen; each awaited step lets frames run until it is done.
Engine::Task GameManager::StartUp() {
    TraceStep("Session.begin");
    Session::begin();
    TraceStep("ShowPreload");
    SceneManager->HideAllScenes();
    SceneManager->PreloadScene->Show();
    // The preload screen is shown without a transition, so the current scene is set by hand;
    // ShowHome compares against it later.
    SceneManager->CurrentActiveScene = SceneManager->PreloadScene;
    TraceStep("ConsentManager.Load");
    co_await ConsentManager::Instance->Load();
    TraceStep("AdjustManager.Load");
    AdjustManager::Instance->Load();
    co_await Engine::WaitSeconds(0.1f);
    TraceStep("FBManager.Load");
    co_await FBManager::Instance->Load();
    TraceStep("ServicesCoreManager.Load");
    co_await ServicesCoreManager::Instance->Load();
    TraceStep("StorageManager.Load");
    StorageManager->Load();
    // An event reward a stop interrupted is settled from the save just read.
    EventRewardClaim(NativeData::Instance(), *StorageManager).SettlePending();
    TraceStep("FirebaseManager.Load");
    co_await FirebaseManager->Load();
    TraceStep("AssetDownloadManager.Load");
    // Set before the awaited load so that the bar can follow it. A share of 0.4 is passed on as it
    // is, while 0 becomes -1.
    SceneManager->PreloadScene->ProgressSource = [] {
        const float share = AssetDownloadManager::Instance ? AssetDownloadManager::Instance->Progress : -1.0f;
        return share > 0 ? share : -1.0f;  // nothing measured yet: the bar glides
    };
    co_await AssetDownloadManager::Instance->Load(SceneManager->PreloadScene->ProgressInfo);
    TraceStep("CategoryManager.ResetCategories");
    co_await CategoryManager->ResetCategories();
    TraceStep("CategoryManager.LoadAllCategoryJSON");
    co_await CategoryManager->LoadAllCategoryJSON();
    TraceStep("CategoryManager.LoadEventIfAvailable");
    co_await CategoryManager->LoadEventIfAvailable();
    TraceStep("NotificationManager.Init");
    NotificationManager::Instance->Init();
    co_await Engine::WaitSeconds(1.0f);
    TraceStep("AdvertManager.Load");
    AdvertManager::Instance->Load();
    co_await Engine::WaitSeconds(1.0f);
    TraceStep("BattlePassScrollScene.Init");
    // The battle pass and the top bar must be ready before ShowHome, whose rank check may open the
    // first and whose slides show the second.
    SceneManager->BattlePassScrollScene->Init();
    TraceStep("TopBarPanel.Initialize");
    TopBarPanel->Initialize();
    TraceStep("FreebieManager.Load");
    FreebieManager->Load();
    TraceStep("ShowHome");
    // This only starts the route and is not awaited: a rank or daily bonus screen may come before
    // home, while the steps below go on at once.
    ShowHome(true);
    TraceStep("EventLogger.GameStarted");
    EventLogger::GameStarted();
    TraceStep("AudioManager.PlayMusic");
    AudioManager::Instance().PlayMusic(AudioManager::Names::BG_Sound, true, AudioManager::MusicFadeInMs);
    // Set last, so it stays false while any step above is still waiting.
    startUpFinished_ = true;
}
