#pragma once
#include <filesystem>
#include <string>

// Moves a file the game cannot read out of the way without losing it: it is
// renamed (or, failing that, copied) to "<name>.damaged-<UTC stamp>" beside
// itself, with a counter added when that name is taken.
class SaveFileAside {
public:
    // The new path, or empty (with `error` filled) when it could not be kept.
    static std::filesystem::path Keep(const std::filesystem::path& path, std::string& error);
};
