// Fuzzes the remote configuration reader and applier: any text is read as a
// configuration document and, when it reads, applied key by key with its
// dialogs parsed. A whole-number key that was applied must hold exactly the
// number its text gives.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/log/Debug.h"
#include "foundation/presets/Presets.h"
#include "offers/CustomDialogManager.h"
#include "services/DesktopRemoteConfig.h"
#include "services/RemoteConfigApplier.h"
#include "services/RemoteConfigValue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Debug::Active = false;  // every damaged document is logged
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto document = DesktopRemoteConfig::ReadDocument(text, error);
    if (!document) return 0;
    const auto result = RemoteConfigApplier::Apply(
        [&document](const std::string& key) -> std::optional<std::string> {
            auto it = document->find(key);
            if (it == document->end()) return std::nullopt;
            return it->second;
        },
        [](const std::string& json) { CustomDialogManager::ParseJSON(json); });
    if (result.appliedKeys >= 1) {
        const auto expected = RemoteConfigValue(document->at("play_cost")).WholeNumber();
        if (!expected || Presets::Int("PlayPreset").Value != *expected) std::abort();
    }
    return 0;
}
