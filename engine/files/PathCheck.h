#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace Engine {

// Checks a path named on a command line before it is used, so a folder, a
// device, a missing or unreadable file gives one clear reason instead of a
// failed stream or an endless read.
class PathCheck {
public:
    // Reads a whole regular file of at most maxBytes. On failure `error` says
    // why: missing, a folder, not a regular file (device, pipe, socket),
    // unreadable, or too large.
    static bool ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                std::string& bytes, std::string& error);
    // Whether the path is an existing, readable folder; `error` says why not.
    static bool IsReadableFolder(const std::filesystem::path& path, std::string& error);
    // Whether nothing is at the path or a folder is there (a place to write
    // into); `error` says what else is in the way.
    static bool IsFolderOrAbsent(const std::filesystem::path& path, std::string& error);
};

}  // namespace Engine
