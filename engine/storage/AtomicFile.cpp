#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace Engine {

std::optional<std::size_t> AtomicFile::writeLimit;

namespace {

// Reads errno, so call it straight after the failing call; a close or unlink in between could
// overwrite the cause.
std::string SystemError(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// Writes all of `bytes` to `descriptor`, stopping after `limit` bytes when a
// limit is given. False (with `error` filled) on a failed or stopped write.
bool WriteAll(int descriptor, std::string_view bytes, std::optional<std::size_t> limit,
              const std::filesystem::path& path, std::string& error) {
    // With 10 bytes and a limit of 4, four are written and an interruption is reported; a limit of
    // 10 or more changes nothing.
    std::size_t allowed = limit ? std::min(*limit, bytes.size()) : bytes.size();
    std::size_t written = 0;
    while (written < allowed) {
        ssize_t result = ::write(descriptor, bytes.data() + written, allowed - written);
        if (result < 0) {
            if (errno == EINTR) continue;
            error = SystemError("cannot write", path);
            return false;
        }
        // write may accept fewer bytes than asked, so the loop goes on from the new offset.
        written += static_cast<std::size_t>(result);
    }
    if (allowed < bytes.size()) {
        error = "write to " + path.string() + " interrupted after " + std::to_string(allowed) +
                " bytes";
        return false;
    }
    return true;
}

// Flushes the folder entry of `path` so a finished rename survives a crash.
bool SyncFolder(const std::filesystem::path& path, std::string& error) {
    auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        error = SystemError("cannot open folder", folder);
        return false;
    }
    bool ok = ::fsync(descriptor) == 0;
    if (!ok) error = SystemError("cannot flush folder", folder);
    ::close(descriptor);
    return ok;
}

}  // namespace

// Appending to the full path keeps the new file in the target's folder, because rename cannot
// cross file systems.
std::filesystem::path AtomicFile::TemporaryPath(const std::filesystem::path& path) {
    auto temporary = path;
    temporary += ".new";
    return temporary;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes,
                       std::string& error) {
    auto temporary = TemporaryPath(path);
    // A stale ".new" of any kind (a file left by a kill, a folder, a link) is
    // ours to clear: left in place it would make every later write fail.
    std::error_code staleError;
    if (std::filesystem::symlink_status(temporary, staleError).type() != std::filesystem::file_type::not_found)
        std::filesystem::remove_all(temporary, staleError);
    int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (descriptor < 0) {
        error = SystemError("cannot create", temporary);
        return false;
    }
    if (!WriteAll(descriptor, bytes, writeLimit, temporary, error)) {
        ::close(descriptor);
        // An injected interruption leaves the partial file as a killed
        // process would; a real failure cleans it up.
        if (!writeLimit) ::unlink(temporary.c_str());
        return false;
    }
    if (::fsync(descriptor) != 0) {
        error = SystemError("cannot flush", temporary);
        ::close(descriptor);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::close(descriptor) != 0) {
        error = SystemError("cannot close", temporary);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = SystemError("cannot replace", path);
        ::unlink(temporary.c_str());
        return false;
    }
    return SyncFolder(path, error);
}

void AtomicFile::SetWriteLimit(std::size_t limit) { writeLimit = limit; }

void AtomicFile::ClearWriteLimit() { writeLimit.reset(); }

}  // namespace Engine
