#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

// Build and run settings that must not live in source: content hosts, access
// tokens, ad unit ids, the question-file key byte. The built-in defaults (the
// resource "Data/Settings/defaults", made for offline play) are read first;
// a settings file (--settings FILE, else settings.json in the data folder when
// present) overrides them member by member. Values are never logged.
class Settings {
public:
    static Settings& Instance();

    // Reads the built-in defaults, then `overridePath` if not empty. Returns
    // false with `error` filled when a given file is missing or malformed.
    bool Load(const std::string& overridePath, std::string& error);

    // Sets one value (tests, tools).
    void Set(const std::string& name, const nlohmann::json& value);

    std::string Text(const std::string& name, const std::string& fallback = "") const;
    long long Integer(const std::string& name, long long fallback = 0) const;
    bool Flag(const std::string& name, bool fallback = false) const;
    // The raw value under `name`, or nullptr when there is none (callers that
    // check a value's kind and range themselves).
    const nlohmann::json* Find(const std::string& name) const;
    // A member that is itself a JSON object (for example a table of tokens);
    // an empty object when absent or of another kind.
    nlohmann::json Object(const std::string& name) const;

private:
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace Engine
