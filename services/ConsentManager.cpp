#include "services/ConsentManager.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/files/DataFolder.h"
#include "engine/task/Task.h"
#include "engine/task/WaitFrames.h"
#include "engine/task/WaitSeconds.h"
#include "foundation/log/Debug.h"

namespace {
// The answer the player gave earlier, kept by the consent service itself.
bool StoredAnswer(bool& canRequestAds) {
    std::ifstream in(Engine::DataFolder::Path() / "consent.json");
    if (!in) return false;
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("personalised_ads") ||
        !json["personalised_ads"].is_boolean())
        return false;
    canRequestAds = json["personalised_ads"].get<bool>();
    return true;
}
}  // namespace

ConsentManager::ConsentManager() {
    if (!Instance) Instance = this;
}

ConsentManager::~ConsentManager() {
    if (Instance == this) Instance = nullptr;
}

Engine::Task ConsentManager::Load() {
    Debug::Log("Consent: loading");
    Init();
    while (!Initialized) co_await Engine::WaitSeconds(1.0f);
    co_await Engine::NextFrame();
}

void ConsentManager::Init() {
    bool canRequestAds = false;
    const bool answered = StoredAnswer(canRequestAds);
    // The desktop service answers at once; it has no consent form to offer.
    OnConsentInfoUpdated(false, !answered, canRequestAds);
}

void ConsentManager::OnConsentInfoUpdated(bool formAvailable, bool consentRequired, bool canRequestAds) {
    if (formAvailable && consentRequired) return;  // the form flow would continue here
    Debug::Log("Consent Not Required");
    HasConsent = canRequestAds;
    Initialized = true;
}
