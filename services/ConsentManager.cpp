/*
 * Settles consent through a chain of service callbacks, from the information update to the form to
 * Settle. A callback that fails leaves a flag, and the loop in Load, through RetryPendingStep,
 * starts that step again at its next check. Settle ends the loop and is the one place here that
 * sets Initialized.
 */
#include "services/ConsentManager.h"

#include "engine/task/Task.h"
#include "engine/task/WaitFrames.h"
#include "engine/task/WaitSeconds.h"
#include "foundation/log/Debug.h"

namespace {
std::string Describe(const ConsentError& error) { return std::to_string(error.code) + ", " + error.message; }
}  // namespace

ConsentManager::ConsentManager(ConsentService* service) : service_(service) {
    if (!Instance) Instance = this;
}

ConsentManager::~ConsentManager() {
    if (Instance == this) Instance = nullptr;
}

Engine::Task ConsentManager::Load() {
    Debug::Log("Consent: settling the player's privacy consent");
    Init();
    // The wait comes before the first test, so Load takes at least a second even when Init settles
    // at once.
    do {
        co_await Engine::WaitSeconds(1.0f);
        if (!Initialized) RetryPendingStep();
    } while (!Initialized);
    co_await Engine::NextFrame();
}

void ConsentManager::Init() {
    if (!service_) {
        Debug::LogError("Consent: no consent service; consent is settled as not given");
        Settle(false);
        return;
    }
    service_->RequestInfoUpdate(false, [this](std::optional<ConsentError> error) { OnConsentInfoUpdated(error); });
}

void ConsentManager::RetryPendingStep() {
    if (updateFailed_) {
        // The count is not reset between tries: failures 1 and 2 ask again, and the third reaches
        // UpdateAttempts and settles.
        if (failedUpdates_ >= UpdateAttempts) {
            Debug::LogWarning("Consent: the consent information could not be updated " +
                              std::to_string(failedUpdates_) + " times; consent is settled as not given");
            Settle(false);
            return;
        }
        // Cleared before the call, because a service that answers inside it may set the flag
        // again, and that must not be lost.
        updateFailed_ = false;
        Init();
    } else if (formReloadPending_) {
        // Form reloads have no limit, unlike updates.
        formReloadPending_ = false;
        LoadConsentForm();
    }
}

void ConsentManager::OnConsentInfoUpdated(std::optional<ConsentError> error) {
    if (error) {
        Debug::Log("OnConsentInfoUpdated");
        Debug::LogError(Describe(*error));
        ++failedUpdates_;
        updateFailed_ = true;
        return;
    }
    // Both must hold for a form to load; Required with no form available is settled by
    // CanRequestAds as well.
    if (service_->IsConsentFormAvailable() && service_->Status() == ConsentStatus::Required) {
        LoadConsentForm();
        return;
    }
    Debug::Log("Consent Not Required");
    Settle(service_->CanRequestAds());
}

void ConsentManager::LoadConsentForm() {
    service_->LoadForm([this](std::shared_ptr<ConsentForm> form, std::optional<ConsentError> error) {
        OnLoadConsentForm(std::move(form), error);
    });
}

void ConsentManager::OnLoadConsentForm(std::shared_ptr<ConsentForm> form, std::optional<ConsentError> error) {
    if (error || !form) {
        Debug::Log("OnLoadConsentForm");
        Debug::LogError(error ? Describe(*error) : "no form");
        // Loaded again at the next check, a second from now.
        formReloadPending_ = true;
        return;
    }
    // Held in the member so that the form lives on after this call, while the player reads it.
    _consentForm = std::move(form);
    _consentForm->Show([this](std::optional<ConsentError> showError) { OnShowForm(showError); });
}

void ConsentManager::OnShowForm(std::optional<ConsentError> error) {
    if (error) {
        Debug::Log("OnShowForm");
        Debug::LogError(Describe(*error));
        formReloadPending_ = true;
        return;
    }
    if (service_->Status() != ConsentStatus::Required) {
        Debug::Log("Consent given");
        Settle(service_->CanRequestAds());
        return;
    }
    // Dismissed without an answer: the player cannot pass without one.
    LoadConsentForm();
}

void ConsentManager::Settle(bool hasConsent) {
    // Set before Initialized, so code that waits for Initialized finds the final answer.
    HasConsent = hasConsent;
    Initialized = true;
}
