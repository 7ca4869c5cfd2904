#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/ConsentForm.h"

// Where the player's consent stands, as the consent service reports it.
enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

// A privacy consent service: it knows whether consent applies to this
// player, offers a consent form to ask for it, and keeps the answer between
// runs. Its callbacks arrive on the main thread.
class ConsentService {
public:
    virtual ~ConsentService() = default;

    // Refreshes the consent information; `onUpdated` gets no error on success.
    virtual void RequestInfoUpdate(bool tagForUnderAgeOfConsent,
                                   std::function<void(std::optional<ConsentError>)> onUpdated) = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual ConsentStatus Status() const = 0;
    // Whether ads may be requested with the player's personal data.
    virtual bool CanRequestAds() const = 0;
    // Loads the consent form; `onLoaded` gets the form or an error.
    virtual void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)> onLoaded) = 0;
};
