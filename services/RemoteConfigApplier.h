#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Writes a fetched configuration into the shared tuning records (the ones
// FirebaseManager and every reader hold), key by key
// in the fixed order of the configuration keys, then hands each remote
// dialog named by "custom_dialog_vars" to `addDialog`. A key that is not
// published or whose value does not fit its form stops the applying there:
// the keys before it keep their new values, the rest (dialogs included) keep
// theirs, and the key is logged by name.
class RemoteConfigApplier {
public:
    using Lookup = std::function<std::optional<std::string>(const std::string& key)>;

    struct Result {
        // Every key was applied and the dialog list read to its end.
        bool complete = false;
        // The key that stopped the applying, when one did.
        std::string stoppedAt;
        int appliedKeys = 0;
    };

    // The configuration keys in the order they are applied.
    static const std::vector<std::string>& Keys();

    static Result Apply(const Lookup& lookup, const std::function<void(const std::string& json)>& addDialog);
};
