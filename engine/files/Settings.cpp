/*
 * Keeps one JSON object of named values and hands them out by kind. Load builds it in two layers,
 * the built-in defaults and then an optional file laid over them, and the getters read the merged
 * result. A getter treats a value of the wrong kind like a missing one and returns the fallback,
 * so no conversion takes place.
 */
#include "engine/files/Settings.h"

#include "engine/core/JsonText.h"
#include "engine/files/PathCheck.h"
#include "engine/files/Resources.h"

namespace Engine {

namespace {
// A settings file is a short JSON object.
constexpr std::uintmax_t MaxSettingsBytes = 16u << 20;

// Fills `why` only on failure. An array or a bare number is valid JSON but is refused, since
// settings are looked up by name.
bool ParseObject(const std::string& text, nlohmann::json& out, std::string& why) {
    out = JsonText::Parse(text, why);
    if (out.is_discarded()) return false;
    if (out.is_object()) return true;
    why = "it is not a JSON object";
    return false;
}
}  // namespace

Settings& Settings::Instance() {
    static Settings settings;
    return settings;
}

bool Settings::Load(const std::string& overridePath, std::string& error) {
    // Starts afresh, so values given earlier through Set are dropped; call Set after Load.
    values_ = nlohmann::json::object();
    std::string defaults;
    if (Resources::ReadText("Data/Settings/defaults", defaults)) {
        nlohmann::json parsed;
        std::string why;
        if (!ParseObject(defaults, parsed, why)) {
            error = "the built-in settings resource Data/Settings/defaults cannot be used: " + why;
            return false;
        }
        values_ = parsed;
    }
    if (overridePath.empty()) return true;
    std::string text, why;
    if (!PathCheck::ReadRegularFile(overridePath, MaxSettingsBytes, text, why)) {
        // `why` already begins with the path, so it is not added again as it is in the parse error
        // below.
        error = "cannot read the settings file " + why;
        return false;
    }
    nlohmann::json parsed;
    if (!ParseObject(text, parsed, why)) {
        error = "the settings file " + overridePath + " cannot be used: " + why;
        return false;
    }
    // Only top-level members are merged: a default {"a":{"x":1,"y":2}} overridden by {"a":{"x":3}}
    // becomes {"a":{"x":3}}, without y.
    for (auto it = parsed.begin(); it != parsed.end(); ++it) values_[it.key()] = it.value();
    return true;
}

void Settings::Set(const std::string& name, const nlohmann::json& value) { values_[name] = value; }

std::string Settings::Text(const std::string& name, const std::string& fallback) const {
    auto it = values_.find(name);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : fallback;
}

long long Settings::Integer(const std::string& name, long long fallback) const {
    auto it = values_.find(name);
    // A number written with a fraction, such as 3.0, is not an integer here and gives the
    // fallback.
    return it != values_.end() && it->is_number_integer() ? it->get<long long>() : fallback;
}

bool Settings::Flag(const std::string& name, bool fallback) const {
    auto it = values_.find(name);
    return it != values_.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

const nlohmann::json* Settings::Find(const std::string& name) const {
    auto it = values_.find(name);
    // Points into values_, so it must not be kept across a Load. A member holding JSON null gives
    // a valid pointer, not nullptr.
    return it != values_.end() ? &*it : nullptr;
}

nlohmann::json Settings::Object(const std::string& name) const {
    auto it = values_.find(name);
    return it != values_.end() && it->is_object() ? *it : nlohmann::json::object();
}

}  // namespace Engine
