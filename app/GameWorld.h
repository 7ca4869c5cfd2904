#pragma once
#include <memory>
#include <vector>

class GameManager;
class SceneManager;
class StorageManager;
class StageManager;
class LevelManager;
class RankManager;
class FreebieManager;
class FirebaseManager;
class ConsentManager;
class AdjustManager;
class FBManager;
class ServicesCoreManager;
class NotificationManager;
class DesktopConsentService;
class AdvertManager;
class CustomDialogManager;
class AudioManager;
class AssetDownloadManager;
class CategoryManager;

namespace Engine {
class Node;
}

// Everything the game is made of, built and wired once at launch, as a
// phone engine would load its one scene: the managers, the scene panels in
// their layer, the top bar, and the shared dialogs above them. It lives for
// the whole run.
class GameWorld {
public:
    // Builds the world under `root` (the engine's canvas).
    explicit GameWorld(const std::shared_ptr<Engine::Node>& root);
    ~GameWorld();

    GameManager& Game() { return *game_; }

    // The layers: scenes at the back, then the top bar, then the dialogs.
    Engine::Node* ScenesLayer = nullptr;
    Engine::Node* DialogsLayer = nullptr;

private:
    std::unique_ptr<GameManager> game_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<StorageManager> storage_;
    std::unique_ptr<StageManager> stages_;
    std::unique_ptr<LevelManager> levels_;
    std::unique_ptr<RankManager> ranks_;
    std::unique_ptr<FreebieManager> freebie_;
    std::unique_ptr<FirebaseManager> firebase_;
    std::unique_ptr<ConsentManager> consent_;
    std::unique_ptr<AdjustManager> adjust_;
    std::unique_ptr<FBManager> social_;
    std::unique_ptr<ServicesCoreManager> servicesCore_;
    std::unique_ptr<NotificationManager> notifications_;
    std::unique_ptr<AdvertManager> adverts_;
    std::unique_ptr<CustomDialogManager> customDialogs_;
    std::unique_ptr<AssetDownloadManager> downloads_;
    std::unique_ptr<CategoryManager> categories_;
    std::unique_ptr<DesktopConsentService> consentService_;
    std::shared_ptr<Engine::Node> root_;
};
