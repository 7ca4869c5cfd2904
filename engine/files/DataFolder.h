#pragma once
#include <filesystem>
#include <string>

namespace Engine {

// The persistent data folder: where the player's record, preferences and
// downloaded content live. $XDG_DATA_HOME/quorvix by default (falling back to
// ~/.local/share/quorvix), or the folder given with --data-dir.
class DataFolder {
public:
    // Chooses the folder (empty = the default) and creates it. Returns false
    // and fills `error` when it cannot be created.
    static bool Initialize(const std::string& chosen, std::string& error);

    // The folder chosen by Initialize (or the default when never initialised).
    static const std::filesystem::path& Path();

    // The default location, without creating it.
    static std::filesystem::path DefaultPath();
};

}  // namespace Engine
