/*
 * Keeps one process-wide data path in a function-local static. It starts as the default and is
 * replaced only once Initialize has a usable directory, so a call that returns false leaves the
 * earlier value in place.
 */
#include "engine/files/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace Engine {

namespace {
std::filesystem::path& CurrentPath() {
    static std::filesystem::path path = DataFolder::DefaultPath();
    return path;
}
}  // namespace

std::filesystem::path DataFolder::DefaultPath() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "quorvix";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "quorvix";
    return std::filesystem::current_path() / "quorvix-data";
}

bool DataFolder::Initialize(const std::string& chosen, std::string& error) {
    std::filesystem::path path = chosen.empty() ? DefaultPath() : std::filesystem::path(chosen);
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec || !std::filesystem::is_directory(path)) {
        error = "cannot create the data folder " + path.string() + (ec ? ": " + ec.message() : "");
        return false;
    }
    // Made absolute so that a later change of working directory does not move the folder.
    CurrentPath() = std::filesystem::absolute(path);
    return true;
}

const std::filesystem::path& DataFolder::Path() { return CurrentPath(); }

}  // namespace Engine
