#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace Engine {

// Careful whole-file access for files the player or a server can damage:
// only regular files are read, never more than a given size, and no read
// error escapes as an exception. Anything else found where a file belongs
// (a folder, a pipe, a device) can be kept aside under a new name.
class RegularFile {
public:
    enum class Status { Read, Missing, NotRegular, TooLarge, Failed };

    // Reads the whole file at `path` (following a link) into `bytes` when it
    // is a regular file of at most `maxBytes`. Anything but Read fills
    // `error` with the reason, naming the path.
    static Status Read(const std::filesystem::path& path, uint64_t maxBytes, std::string& bytes, std::string& error);

    // Whether anything at all (even a broken link) is at `path`.
    static bool IsPresent(const std::filesystem::path& path);
    // Whether something is at `path` that is not a regular file (or a link to one).
    static bool IsPresentButNotRegular(const std::filesystem::path& path);

    // Renames whatever is at `path` to "<path>.damaged-<UTC time>" (a free
    // name, with a counter when that one is taken; a file that cannot be
    // renamed is copied), so it is neither read again nor lost. The new path, or empty
    // with `error` filled.
    static std::filesystem::path KeepAside(const std::filesystem::path& path, std::string& error);
};

}  // namespace Engine
