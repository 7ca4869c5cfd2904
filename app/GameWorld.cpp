/*
 * Builds the whole object graph of the game in one constructor and takes it apart in the
 * destructor. Managers come first, then the node tree is filled from back to front, since siblings
 * added later are drawn over earlier ones. Last, raw pointers to both go into the GameManager and
 * the static hooks, so other code reaches these objects without owning them. Control then runs
 * through callbacks: category and rank events go to the event log and the web pages, and offer
 * requests go to the dialogs. The hooks that point into the tree have to be cleared before the
 * tree is emptied.
 */
#include "app/GameWorld.h"

#include "content/AssetDownloadManager.h"
#include "content/CategoryManager.h"
#include "content/DownloadCategoryDialog.h"
#include "economy/EarnItemManager.h"
#include "economy/RankManager.h"
#include "economy/TopBarPanel.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "foundation/save/StorageManager.h"
#include "offers/AdvertLayer.h"
#include "offers/AdvertManager.h"
#include "offers/HouseAdPanel.h"
#include "offers/HouseAdProvider.h"
#include "offers/FreeGemDialog.h"
#include "offers/NoCurrencyDialog.h"
#include "offers/StoreDialog.h"
#include "economy/CurrencyOffers.h"
#include "offers/CustomDialogManager.h"
#include "offers/ModulerCustomDialog.h"
#include "play/CategorySelectScene.h"
#include "play/GameScene.h"
#include "play/LevelCompleteScene.h"
#include "play/LevelManager.h"
#include "play/LevelSelectScene.h"
#include "play/StageCompleteScene.h"
#include "play/StageManager.h"
#include "pass/BattlePassScrollScene.h"
#include "pass/UnlockedRewardDialog.h"
#include "services/AnalyticsLog.h"
#include "bingo/BingoRewardScene.h"
#include "rewards/ClaimChestScene.h"
#include "rewards/DailyBonusScene.h"
#include "events/EventScene.h"
#include "events/EventTestDialog.h"
#include "rewards/FreebieManager.h"
#include "rewards/MultiBonusChestScene.h"
#include "rewards/SingleBonusChestScene.h"
#include "services/AdjustManager.h"
#include "services/EventLogger.h"
#include "services/ConsentManager.h"
#include "services/FBManager.h"
#include "services/FirebaseFrameCheck.h"
#include "services/FirebaseManager.h"
#include "services/NotificationManager.h"
#include "services/ServicesCoreManager.h"
#include "services/DesktopConsentService.h"
#include "engine/app/App.h"
#include "shell/BusyDialog.h"
#include "shell/GameManager.h"
#include "shell/MenuDialog.h"
#include "shell/NoNetworkDialog.h"
#include "native/CustomDebugDialog.h"
#include "offers/FalconManager.h"
#include "native/FeedbackDialog.h"
#include "native/ValueAdDebugDialog.h"
#include "foundation/log/Debug.h"
#include "shell/ModalRaise.h"
#include "shell/SceneManager.h"
#include "shell/scenes/HomeScene.h"
#include "shell/scenes/PreloadScene.h"

namespace {
// Makes a scene panel and hands it to the layer. The returned pointer owns nothing: the layer's
// share keeps the scene alive once the local one ends, so the pointer is good only while the scene
// stays in the tree.
template <typename T>
T* AddScene(Engine::Node& layer) {
    auto scene = std::make_shared<T>();
    layer.AddChild(scene);
    return scene.get();
}
}  // namespace

// Needs a non-null root, which is used without a test further down. The share kept in root_ lets
// the destructor empty the same canvas later.
GameWorld::GameWorld(const std::shared_ptr<Engine::Node>& root) : root_(root) {
    game_ = std::make_unique<GameManager>();
    scenes_ = std::make_unique<SceneManager>();
    storage_ = std::make_unique<StorageManager>();
    stages_ = std::make_unique<StageManager>();
    levels_ = std::make_unique<LevelManager>();
    ranks_ = std::make_unique<RankManager>();
    freebie_ = std::make_unique<FreebieManager>();
    firebase_ = std::make_unique<FirebaseManager>();
    consent_ = std::make_unique<ConsentManager>();
    adjust_ = std::make_unique<AdjustManager>();
    social_ = std::make_unique<FBManager>();
    servicesCore_ = std::make_unique<ServicesCoreManager>();
    notifications_ = std::make_unique<NotificationManager>();
    auto houseAds = std::make_unique<HouseAdProvider>();
    // The plain pointer is taken before the move below, which leaves houseAds empty. The
    // provider's panel can only be set near the end, because its layer has to be added after the
    // nodes it covers.
    HouseAdProvider* houseAdProvider = houseAds.get();
    adverts_ = std::make_unique<AdvertManager>(std::move(houseAds));
    customDialogs_ = std::make_unique<CustomDialogManager>();
    downloads_ = std::make_unique<AssetDownloadManager>();
    // Holds on to the downloads, storage and levels built above, so those three must exist first.
    // The header declares categories_ after them, which means it is also destroyed before them.
    categories_ = std::make_unique<CategoryManager>(*downloads_, *storage_, *levels_);
    categories_->OnCategoryCompleted = [](const std::string& name) { EventLogger::CategoryCompleted(name); };
    categories_->OnCategoryUnlockedByLevel = [] { EventLogger::CategoryUnlockedByLevel(); };
    // A completed bingo board has a web page of its own, once the level's screens let go of input.
    categories_->OnBingoCompleted = [] {
        // The FalconManager node joins the tree only later in this constructor, so the instance is
        // looked up when a board is completed, not captured here. With no instance the event
        // passes without a page.
        if (FalconManager::Instance())
            FalconManager::Instance()->ShowPlacementWhenFree(PlacementLogics::BINGO_COMPLETED);
    };
    // Each reported rank-up is logged, but the page test is for equality: rank 5 logs and asks for
    // the page, while ranks 4 and 6 only log.
    ranks_->OnRankUp = [](int rank, int level) {
        EventLogger::RankUp(rank, level);
        // The fifth badge has a web page of its own.
        if (rank == 5 && FalconManager::Instance())
            FalconManager::Instance()->ShowPlacementWhenFree(PlacementLogics::GAIN_5TH_BADGE);
    };
    // Captures nothing, so unlike the hooks cleared in the destructor it holds no pointer into
    // this world.
    UnlockedRewardDialog::OnCollected = [](int rank) { EventLogger::TriviaPassDescCollected(rank); };

    auto scenesLayer = root->AddNew<Engine::Node>("Scenes");
    scenesLayer->StretchToParent();
    ScenesLayer = scenesLayer.get();
    // SceneManager receives plain pointers to the panels, and the scenes layer owns them. A new
    // scene needs both its AddScene call and a field here.
    SceneManager& s = *scenes_;
    s.PreloadScene = AddScene<PreloadScene>(*ScenesLayer);
    s.HomeScene = AddScene<HomeScene>(*ScenesLayer);
    s.LevelSelectScene = AddScene<LevelSelectScene>(*ScenesLayer);
    s.GameScene = AddScene<GameScene>(*ScenesLayer);
    s.EventScene = AddScene<EventScene>(*ScenesLayer);
    s.StageCompleteScene = AddScene<StageCompleteScene>(*ScenesLayer);
    s.LevelCompleteScene = AddScene<LevelCompleteScene>(*ScenesLayer);
    s.ClaimChestScene = AddScene<ClaimChestScene>(*ScenesLayer);
    s.CategorySelectScene = AddScene<CategorySelectScene>(*ScenesLayer);
    s.SingleBonusChestScene = AddScene<SingleBonusChestScene>(*ScenesLayer);
    s.MultiBonusChestScene = AddScene<MultiBonusChestScene>(*ScenesLayer);
    s.BattlePassScrollScene = AddScene<BattlePassScrollScene>(*ScenesLayer);
    s.DailyBonusScene = AddScene<DailyBonusScene>(*ScenesLayer);
    s.BingoRewardScene = AddScene<BingoRewardScene>(*ScenesLayer);

    // The store sheet slides up under the top bar, which shows its store look.
    auto store = root->AddNew<StoreDialog>();
    // Added after the store and before the dialogs, which sets its place between them. It starts
    // inactive, and nothing in this constructor switches it on.
    auto topBar = root->AddNew<TopBarPanel>();
    topBar->SetActive(false);

    auto dialogs = root->AddNew<Engine::Node>("Dialogs");
    dialogs->StretchToParent();
    DialogsLayer = dialogs.get();
    // Dialogs built inside a scene are drawn here while open, over the top bar.
    ModalRaise::Layer = DialogsLayer;
    auto menu = DialogsLayer->AddNew<MenuDialog>();
    auto download = DialogsLayer->AddNew<DownloadCategoryDialog>(*downloads_);
    auto noNetwork = DialogsLayer->AddNew<NoNetworkDialog>();
    auto feedback = DialogsLayer->AddNew<FeedbackDialog>();
    auto valueDebug = DialogsLayer->AddNew<ValueAdDebugDialog>();
    auto logPanel = DialogsLayer->AddNew<CustomDebugDialog>();
    // No pointer is kept here, unlike for the neighbouring dialogs, since nothing below hands this
    // one on.
    DialogsLayer->AddNew<BusyDialog>();
    auto noCurrency = DialogsLayer->AddNew<NoCurrencyDialog>();
    auto freeGems = DialogsLayer->AddNew<FreeGemDialog>();
    // The home's debug Date control opens the event date picker.
    auto eventTest = DialogsLayer->AddNew<EventTestDialog>();
    // The button captures a plain pointer, so it does not prolong the dialog's life. HomeScene
    // must already have made TestChangeDateButton by now, because it is used without a null test.
    s.HomeScene->TestChangeDateButton->AddListener([dialog = eventTest.get()] { dialog->Show(); });
    // The service needs the dialogs layer, which did not exist when consent_ was made. That is why
    // the manager is built first and given its service only here.
    consentService_ = std::make_unique<DesktopConsentService>(*DialogsLayer);
    consent_->SetService(consentService_.get());
    // The instance is tested on each focus change, so a change that arrives while there is no
    // FBManager is ignored.
    Engine::App::Instance().SetFocusHandler([](bool gained) {
        if (FBManager::Instance) FBManager::Instance->OnFocusChanged(gained);
    });
    customDialogs_->ModulerDialog = DialogsLayer->AddNew<ModulerCustomDialog>().get();
    // Web pages of the ad placements lie over the screens and dialogs.
    root->AddNew<FalconManager>();
    // Flying coins, gems and stars pass over everything, dialogs included.
    auto earnItems = root->AddNew<EarnItemManager>();
    // The house ad covers everything, flying items included.
    houseAdProvider->SetPanel(root->AddNew<AdvertLayer>()->Panel);
    root->AddNew<FirebaseFrameCheck>();

    // Done only now because every pointer handed over must already exist. The GameManager owns
    // none of them: managers belong to this object's members and panels to the node tree.
    GameManager& g = *game_;
    g.LevelManager = levels_.get();
    g.StageManager = stages_.get();
    g.CategoryManager = categories_.get();
    g.DownloadCategoryDialog = download.get();
    g.SceneManager = scenes_.get();
    g.StorageManager = storage_.get();
    g.FirebaseManager = firebase_.get();
    g.RankManager = ranks_.get();
    g.FreebieManager = freebie_.get();
    g.MenuDialog = menu.get();
    g.NoNetworkDialog = noNetwork.get();
    g.FeedbackDialog = feedback.get();
    g.ValueAdDebugDialog = valueDebug.get();
    g.CustomDebugDialog = logPanel.get();
    FeedbackDialog::ApplyStoredDebugMode();
    // The testers' log panel hears every line the game logs.
    Debug::Listener = [panel = logPanel.get()](const std::string& line) { panel->AddLog(line); };
    g.TopBarPanel = topBar.get();
    g.EarnItemManager = earnItems.get();
    // The dispatcher is a single shared instance, not something this world makes or frees.
    g.EventSystem = &Engine::InputDispatcher::Instance();
    g.StoreDialog = store.get();
    g.NoCurrencyDialog = noCurrency.get();
    g.FreeGemDialog = freeGems.get();
    // These static hooks let offer and stage code open dialogs without knowing the GameManager.
    // Each captures a plain pointer into the tree, so any hook added here needs a matching reset
    // in the destructor.
    CurrencyOffers::ShowNoCurrencyDialog = [dialog = noCurrency.get()](int type) { dialog->Show(type); };
    CurrencyOffers::ShowStoreDialog = [dialog = store.get()] { dialog->Show(); };
    CurrencyOffers::HideStoreDialog = [dialog = store.get()] { dialog->Hide(); };
    StageCompleteScene::OpenFreeGemDialog = [dialog = freeGems.get()] { dialog->Show(); };
}

// The hooks go first because they outlive this object and point at nodes about to be released; a
// log line or store request arriving afterwards would reach a dead dialog.
GameWorld::~GameWorld() {
    ModalRaise::Layer = nullptr;
    CurrencyOffers::ShowNoCurrencyDialog = nullptr;
    CurrencyOffers::ShowStoreDialog = nullptr;
    CurrencyOffers::HideStoreDialog = nullptr;
    StageCompleteScene::OpenFreeGemDialog = nullptr;
    Engine::App::Instance().SetFocusHandler(nullptr);
    Debug::Listener = nullptr;
    // Empties the tree while the managers still exist, since members are destroyed only after this
    // body ends. Other holders may keep the canvas itself alive, so its children are removed
    // explicitly.
    if (root_) root_->RemoveAllChildren();
}
