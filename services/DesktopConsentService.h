#pragma once
#include <memory>

#include "services/ConsentService.h"

namespace Engine {
class Node;
}
class ConsentPanel;

// The consent service of the desktop game. Consent applies when the setting
// "ConsentApplies" says so; without that setting it applies to every player
// in a window, and not to a headless run, which has no player to ask (tests
// and tools). The form is the in-game ConsentPanel, built on first use in the
// dialogs layer. The answer is kept in "consent.json" in the data folder, so
// a player is asked once; a damaged record is logged and asked again.
class DesktopConsentService : public ConsentService {
public:
    explicit DesktopConsentService(Engine::Node& dialogsLayer);

    void RequestInfoUpdate(bool tagForUnderAgeOfConsent,
                           std::function<void(std::optional<ConsentError>)> onUpdated) override;
    bool IsConsentFormAvailable() const override { return true; }
    ConsentStatus Status() const override { return status_; }
    bool CanRequestAds() const override { return canRequestAds_; }
    void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)> onLoaded) override;

    // The record file of the answer.
    static std::string RecordPath();
    // The panel, once the form has been loaded.
    ConsentPanel* Panel() const { return panel_; }

    // Keeps the player's answer (and uses it for this run even when it
    // cannot be written).
    void Answer(bool agreed);

private:
    Engine::Node& dialogsLayer_;
    ConsentPanel* panel_ = nullptr;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool canRequestAds_ = false;
};
