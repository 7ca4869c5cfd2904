/*
 * Runs one web page at a time over the current screen, from the request to the close. ShowAd
 * raises the backdrop and creates the view, and Update then drives the rest: it polls the view,
 * loads the page once the view is ready and counts down to the close button. Messages from the
 * page arrive in OnMessage, and every way of closing ends in HideAd. The presence of webView_
 * tells the methods whether a page is open, so a request that waits for its turn starts only when
 * it is null.
 */
#include "offers/FalconManager.h"

#include <nlohmann/json.hpp>

#include "engine/files/Settings.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/system/SystemBrowser.h"
#include "engine/tween/Tween.h"
#include "foundation/log/Debug.h"
#include "offers/WebViewProcess.h"
#include "shell/GameManager.h"
#include "shell/Widgets.h"

FalconManager* FalconManager::instance_ = nullptr;

FalconManager::FalconManager() : Node("FalconManager") {
    // The first manager made becomes the shared instance; a later one leaves it alone, and the
    // destructor clears the pointer only for its owner.
    if (!instance_) instance_ = this;
    StretchToParent();
    auto backdrop = AddNew<Engine::Image>("Backdrop");
    backdrop->StretchToParent();
    backdrop->color = {0, 0, 0, 0.7f};
    backdrop->blocksPointer = true;
    backdrop->SetActive(false);
    backdrop_ = backdrop.get();
    auto close = Widgets::IconButton(*backdrop_, "CloseButton", "Textures/UI/close", {0, 0}, 110, [this] { HideAd(); });
    close->anchorMin = close->anchorMax = {1, 1};
    close->pivot = {1, 1};
    // Anchor and pivot are both the top right corner, so x = 250 places the button's right edge
    // 250 units beyond the parent's edge. The slide in Update ends at -10, just inside it.
    close->anchoredPosition = {250, -10};
    close->SetActive(false);
    CloseButton = close.get();

    auto& settings = Engine::Settings::Instance();
    API_KEY = settings.Text("WebAdApiKey");
    // With exceptions turned off, malformed text gives a discarded value that is not an object, so
    // the loop below finds no ids instead of the constructor throwing.
    const nlohmann::json ids = nlohmann::json::parse(settings.Text("WebAdPlacements", "{}"), nullptr, false);
    for (PlacementLogics p : {PlacementLogics::BINGO_COMPLETED, PlacementLogics::GAIN_5TH_BADGE}) {
        if (ids.is_object() && ids.contains(PlacementLogicsName(p)) && ids[PlacementLogicsName(p)].is_string())
            PlacementIds[p] = ids[PlacementLogicsName(p)].get<std::string>();
    }
    const long long timer = settings.Integer("WebAdCloseShowTimer", 3);
    // A setting outside 0 to 60 seconds falls back to 3, so a wrong value can neither hide the
    // close button for minutes nor make the wait negative, which would mean no wait at all.
    CloseShowTimer = timer >= 0 && timer <= 60 ? static_cast<float>(timer) : 3.0f;
    MakeWebView = [] { return std::make_unique<WebViewProcess>(WebViewProcess::FindProgram()); };
}

FalconManager::~FalconManager() {
    if (instance_ == this) instance_ = nullptr;
}

FalconManager* FalconManager::Instance() { return instance_; }

bool FalconManager::Showing() const { return backdrop_->ActiveSelf(); }

std::string FalconManager::PageAddress(const std::string& placementID) const {
    std::string address = Engine::Settings::Instance().Text("WebAdEndpoint") + "/ui/webview?placement=" + placementID +
                          "&apiKey=" + API_KEY;
    std::string escaped;
    for (char c : address) escaped += c == ' ' ? std::string("%20") : std::string(1, c);
    return escaped;
}

std::string FalconManager::ForLog(const std::string& text) const {
    // An empty key would be found at position 0 again and again, and the loop below would never
    // end.
    if (API_KEY.empty()) return text;
    std::string out = text;
    for (size_t at; (at = out.find(API_KEY)) != std::string::npos;) out.replace(at, API_KEY.size(), "<key>");
    return out;
}

void FalconManager::ShowPlacement(PlacementLogics placement) {
    const auto id = PlacementIds.find(placement);
    if (id == PlacementIds.end() || id->second.empty()) {
        Debug::Log(std::string("Web page: no placement id for ") + PlacementLogicsName(placement));
        return;
    }
    ShowAd(id->second);
}

// Only notes the request; Update acts on it. There is one slot, so a second request replaces a
// first that is still waiting.
void FalconManager::ShowPlacementWhenFree(PlacementLogics placement) { waiting_ = placement; }

void FalconManager::ShowAd(const std::string& placementID) {
    if (Engine::Settings::Instance().Text("WebAdEndpoint").empty()) {
        Debug::Log("Web page: no WebAdEndpoint setting, placement skipped");
        return;
    }
    // An open page is closed first, which also stops its close button countdown and slide.
    if (webView_) HideAd();
    if (auto* game = GameManager::Instance()) game->ReleaseInput();
    SetAsLastSibling();
    backdrop_->SetActive(true);
    // The page routine: make the view, wait until it is ready, then load.
    pageAddress_ = PageAddress(placementID);
    webView_ = MakeWebView();
    // Update calls StartPage while this is false, so it has to be reset for each new view.
    pageStarted_ = false;
    webView_->OnMessage = [this](const std::string& message) { OnMessage(message); };
    webView_->OnError = [this](const std::string& text) { Debug::Log("CallOnError[" + ForLog(text) + "]"); };
    webView_->OnHttpError = [this](const std::string& text) { Debug::Log("CallOnHttpError[" + ForLog(text) + "]"); };
    webView_->OnStarted = [this](const std::string& text) { Debug::Log("CallOnStarted[" + ForLog(text) + "]"); };
    webView_->OnHooked = [this](const std::string& text) { Debug::Log("CallOnHooked[" + ForLog(text) + "]"); };
    webView_->OnCookies = [this](const std::string& text) { Debug::Log("CallOnCookies[" + ForLog(text) + "]"); };
    webView_->OnLoaded = [this](const std::string& text) {
        Debug::Log("CallOnLoaded[" + ForLog(text) + "]");
        // Asked again after each load, in addition to the request made in StartPage.
        if (webView_) webView_->EvaluateJS("window.Unity.call('ua=' + navigator.userAgent);");
    };
    StartCloseButtonRoutine();
}

// Called from Update once the view reports that it is initialised. The flag is set first so this
// happens once per view, and the layout and visibility are set before the address is loaded.
void FalconManager::StartPage() {
    pageStarted_ = true;
    webView_->SetMargins(5, 100, 5, 150);
    webView_->SetTextZoom(100);
    webView_->SetVisibility(true);
    webView_->SetInteractionEnabled(true);
    webView_->EvaluateJS("window.Unity.call('ua=' + navigator.userAgent);");
    webView_->LoadURL(pageAddress_);
}

// Can be called with no page open: the view is skipped and the rest just returns to the hidden
// state.
void FalconManager::HideAd() {
    if (webView_) {
        webView_->SetVisibility(false);
        webView_.reset();
    }
    StopCloseButtonRoutine();
    CloseButton->SetActive(false);
    backdrop_->SetActive(false);
}

void FalconManager::StartCloseButtonRoutine() {
    StopCloseButtonRoutine();
    CloseButton->SetActive(false);
    // With a CloseShowTimer of 0 the button appears at the next Update that has a positive time
    // step, because the wait must drop below 0.
    closeButtonWait_ = CloseShowTimer;
}

void FalconManager::StopCloseButtonRoutine() {
    // A negative wait means no countdown is running. The slide is killed as well, so it cannot go
    // on moving the button after the page has closed.
    closeButtonWait_ = -1;
    if (closeSlide_) closeSlide_->Kill();
    closeSlide_.reset();
}

void FalconManager::Update(float deltaSeconds) {
    // A waiting placement starts when no page is open and input is enabled; if there is no game or
    // event system, input is not waited for.
    if (waiting_ && !webView_) {
        auto* game = GameManager::Instance();
        if (!game || !game->EventSystem || game->EventSystem->Enabled()) {
            const PlacementLogics placement = *waiting_;
            // Cleared before the call, so a placement without an id is dropped after one attempt
            // instead of being retried every frame.
            waiting_.reset();
            ShowPlacement(placement);
        }
    }
    if (!webView_) return;
    webView_->Poll();
    if (!webView_) return;  // a message closed the page
    if (webView_->Failed()) {
        Debug::LogWarning("Web page: the web view is not available; the page is skipped");
        // Closing here takes the backdrop away too; otherwise it would go on blocking taps with no
        // page above it.
        HideAd();
        return;
    }
    if (!pageStarted_ && webView_->IsInitialized()) StartPage();
    if (closeButtonWait_ >= 0) {
        closeButtonWait_ -= deltaSeconds;
        // Runs once per page: the wait is now negative, so the outer check fails from the next
        // frame on. The position is reset because an earlier slide may have left the button at
        // -10.
        if (closeButtonWait_ < 0) {
            CloseButton->anchoredPosition = {250, -10};
            CloseButton->SetActive(true);
            CloseButton->SetAsLastSibling();
            closeSlide_ = Engine::NodeTweens::MoveX(*CloseButton, -10, 1.0f);
        }
    }
}

// Acts on objects such as {"type":"event","name":"close"}. Text that is not JSON, for example a
// line starting with "ua=", is logged and goes no further.
void FalconManager::OnMessage(const std::string& message) {
    Debug::Log("Web page message: " + ForLog(message));
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(message);
    } catch (const std::exception& error) {
        Debug::Log(error.what());
        return;
    }
    auto textOf = [&parsed](const char* key) {
        // Looked up with contains first, because indexing an object by a missing key would insert
        // it. A missing or non-text member reads as empty.
        return parsed.contains(key) && parsed[key].is_string() ? parsed[key].get<std::string>() : std::string();
    };
    if (!parsed.is_object() || textOf("type") != "event") return;
    const std::string name = textOf("name");
    if (name == "close") {
        HideAd();
    } else if (name == "click") {
        if (parsed.contains("data") && parsed["data"].is_object() && parsed["data"].contains("clickUrl") &&
            parsed["data"]["clickUrl"].is_string())
            Engine::SystemBrowser::Open(parsed["data"]["clickUrl"].get<std::string>());
        // A click closes the page even when it carries no usable clickUrl.
        HideAd();
    }
}
