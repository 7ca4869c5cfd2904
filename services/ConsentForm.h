#pragma once
#include <functional>
#include <optional>
#include <string>

// A failure reported by the consent service.
struct ConsentError {
    int code = 0;
    std::string message;
};

// A loaded consent form: shown to the player, it reports when they dismiss
// it (with an error when it could not be shown).
class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    virtual void Show(std::function<void(std::optional<ConsentError>)> onDismissed) = 0;
};
