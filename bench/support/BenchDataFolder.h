#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/files/DataFolder.h"
#include "engine/files/Settings.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/log/Debug.h"

// A fresh data folder for one benchmark: made under the temporary folder,
// chosen as the game's data folder with the built-in settings and its own
// preference store, and the game log silenced so it does not weigh on the
// figures. The caller removes the folder when done.
inline std::filesystem::path MakeBenchDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvix-bench-XXXXXX").string();
    const std::filesystem::path folder = mkdtemp(pattern.data());
    std::string error;
    Engine::DataFolder::Initialize(folder.string(), error);
    Engine::Settings::Instance().Load("", error);
    Engine::PreferenceStore::Shared().Open(folder / "preferences.sqlite3");
    Debug::Active = false;
    return folder;
}
