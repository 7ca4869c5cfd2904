#pragma once
#include <memory>
#include <optional>

#include "services/ConsentService.h"

namespace Engine {
class Task;
}

// Settles the player's privacy consent before any outside service is used:
// asks the consent service whether consent is required and, while it is,
// shows the consent form until the player answers. The answer then governs
// the attribution and social events (AnalyticsLog), the attribution and
// social starts and the ad service. Nothing of it is stored by the game; the
// consent service keeps the answer between runs.
//
// When the consent information cannot be updated the update is tried again
// at each once-a-second check; after UpdateAttempts failures consent is
// settled as not given, so the start-up always goes on.
class ConsentManager {
public:
    explicit ConsentManager(ConsentService* service = nullptr);
    ~ConsentManager();
    static inline ConsentManager* Instance = nullptr;

    static constexpr int UpdateAttempts = 3;

    bool Initialized = false;
    bool HasConsent = false;
    std::shared_ptr<ConsentForm> _consentForm;

    void SetService(ConsentService* service) { service_ = service; }

    // Settles consent: asks the service, then checks once a second until settled.
    Engine::Task Load();
    // Asks the service to update the consent information.
    void Init();

private:
    void OnConsentInfoUpdated(std::optional<ConsentError> error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<ConsentForm> form, std::optional<ConsentError> error);
    void OnShowForm(std::optional<ConsentError> error);
    // Consent is settled for this run with `hasConsent`.
    void Settle(bool hasConsent);
    // What the once-a-second check does while consent is not settled.
    void RetryPendingStep();

    ConsentService* service_ = nullptr;
    int failedUpdates_ = 0;
    bool updateFailed_ = false;
    bool formReloadPending_ = false;
};
