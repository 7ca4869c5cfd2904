/*
 * Looks at a path with the file system's own status before using it, so the caller gets one
 * sentence naming the path and the reason. Status runs first in the public checks and separates a
 * missing path from one that cannot be examined. The file type is compared next, then access
 * rights, and only ReadRegularFile goes on to open anything. Each check stops at its first failure
 * and fills `error` just then.
 */
#include "engine/files/PathCheck.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace Engine {

namespace fs = std::filesystem;

namespace {
// What kind of thing the path names, for the error message.
std::string Kind(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory: return "a folder";
        case fs::file_type::character: return "a character device";
        case fs::file_type::block: return "a block device";
        case fs::file_type::fifo: return "a pipe";
        case fs::file_type::socket: return "a socket";
        default: return "not a regular file";
    }
}

// The file's status following links; false with a reason when it is absent.
bool Status(const fs::path& path, fs::file_status& status, std::string& error) {
    std::error_code ec;
    status = fs::status(path, ec);
    // The type is tested before `ec`, because a missing path can set `ec` too and would then be
    // reported as "cannot be examined".
    if (status.type() == fs::file_type::not_found) {
        error = path.string() + ": does not exist";
        return false;
    }
    if (ec) {
        error = path.string() + ": cannot be examined: " + ec.message();
        return false;
    }
    return true;
}
}  // namespace

bool PathCheck::ReadRegularFile(const fs::path& path, std::uintmax_t maxBytes, std::string& bytes,
                                std::string& error) {
    fs::file_status status;
    if (!Status(path, status, error)) return false;
    // Refused before the file is opened: opening a pipe would wait for a writer, and a device may
    // never reach an end.
    if (status.type() != fs::file_type::regular) {
        error = path.string() + ": is " + Kind(status.type()) + ", not a file";
        return false;
    }
    // Asked separately because access sets errno, which gives the message a reason such as a
    // denied permission; a failed stream alone gives none.
    if (::access(path.c_str(), R_OK) != 0) {
        error = path.string() + ": cannot be read: " + std::strerror(errno);
        return false;
    }
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (!ec && size > maxBytes) {
        error = path.string() + ": is too large (" + std::to_string(size) + " bytes, at most " +
                std::to_string(maxBytes) + ")";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot be read";
        return false;
    }
    // Replaces whatever `bytes` held. The stream buffer iterators copy every byte, white space
    // included.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = path.string() + ": reading failed";
        return false;
    }
    return true;
}

bool PathCheck::IsReadableFolder(const fs::path& path, std::string& error) {
    fs::file_status status;
    if (!Status(path, status, error)) return false;
    if (status.type() != fs::file_type::directory) {
        // Kind has no wording for a regular file, so that case is spelled out here.
        error = path.string() + ": is " + (status.type() == fs::file_type::regular ? std::string("a file")
                                                                                    : Kind(status.type())) +
                ", not a folder";
        return false;
    }
    // Read permission lists the names in a folder; execute permission is needed to reach the
    // entries behind them. Both must be granted.
    if (::access(path.c_str(), R_OK | X_OK) != 0) {
        error = path.string() + ": cannot be read: " + std::strerror(errno);
        return false;
    }
    return true;
}

// Only a definite not_found counts as absent. A status that fails otherwise goes on to
// IsReadableFolder, which examines the path again and words the error. Write permission is not
// tested.
bool PathCheck::IsFolderOrAbsent(const fs::path& path, std::string& error) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return true;
    return IsReadableFolder(path, error);
}

}  // namespace Engine
