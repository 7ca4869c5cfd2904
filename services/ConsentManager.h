#pragma once

namespace Engine {
class Task;
}

// Settles the player's privacy consent before any outside service is used.
// The desktop consent service keeps the player's earlier answer in the data
// folder; without one, no consent form is available on this platform yet, so
// consent is settled as not required and ads use no personal data.
class ConsentManager {
public:
    ConsentManager();
    ~ConsentManager();
    static inline ConsentManager* Instance = nullptr;

    bool Initialized = false;
    bool HasConsent = false;

    // Settles consent: asks the service, then checks once a second until settled.
    Engine::Task Load();
    void Init();

private:
    void OnConsentInfoUpdated(bool formAvailable, bool consentRequired, bool canRequestAds);
};
