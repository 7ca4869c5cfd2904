#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/foundation/TempFolder.h"

// The save files written by .NET's own binary formatter, and their fields
// (scripts/make-save-fixtures.sh writes them from tools/savefiles).
inline std::filesystem::path SaveFixture(const std::string& name) {
    return std::filesystem::path(QUORVIX_SOURCE_DIR) / "tests" / "foundation" / "savefiles" / name;
}

inline nlohmann::json FixtureFields(const std::string& name) {
    return nlohmann::json::parse(ReadAll(SaveFixture(name + ".json")));
}
