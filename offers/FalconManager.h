#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "offers/PlacementLogics.h"
#include "offers/WebView.h"

namespace Engine {
class Button;
class Image;
class Tween;
}  // namespace Engine

// Shows a web-ad service's page for a placement in the in-app web view, over
// the current screen behind a backdrop that takes the taps. The page may ask
// to close or report a click, which opens in the player's browser; a close
// button slides in after CloseShowTimer seconds so the player can always
// leave. The service's endpoint, key and placement ids are settings
// ("WebAdEndpoint", "WebAdApiKey", "WebAdPlacements"); without them nothing shows.
class FalconManager : public Engine::Node {
public:
    FalconManager();
    ~FalconManager() override;

    static FalconManager* Instance();

    // Shows the page of the placement configured for `placement`, if any.
    void ShowPlacement(PlacementLogics placement);
    // The same, once the game takes input again (after the animation or
    // route that reached the moment), so the page never cuts into it.
    void ShowPlacementWhenFree(PlacementLogics placement);
    void ShowAd(const std::string& placementID);
    void HideAd();
    // Whether a page is up (its backdrop shown).
    bool Showing() const;

    // The page address for a placement id, blanks as "%20".
    std::string PageAddress(const std::string& placementID) const;
    // Acts on one message of the page.
    void OnMessage(const std::string& message);

    void Update(float deltaSeconds) override;

    // Makes the web view for each page (tests give a double).
    std::function<std::unique_ptr<WebView>()> MakeWebView;

    std::string API_KEY;
    std::map<PlacementLogics, std::string> PlacementIds;
    Engine::Button* CloseButton = nullptr;
    float CloseShowTimer = 3.0f;
    WebView* CurrentWebView() const { return webView_.get(); }

private:
    void StartPage();
    void StartCloseButtonRoutine();
    void StopCloseButtonRoutine();
    // The address with the key hidden, for the log.
    std::string ForLog(const std::string& text) const;

    Engine::Image* backdrop_ = nullptr;
    std::optional<PlacementLogics> waiting_;
    std::unique_ptr<WebView> webView_;
    std::string pageAddress_;
    bool pageStarted_ = false;
    float closeButtonWait_ = -1;
    std::shared_ptr<Engine::Tween> closeSlide_;
    static FalconManager* instance_;
};
