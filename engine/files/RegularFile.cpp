/*
 * Reads whole files through a POSIX descriptor and moves unwanted ones out of the way. Read opens
 * first and then examines the open descriptor, so the type and size it checks belong to the very
 * file it reads, even if the path is renamed meanwhile. KeepAside uses IsPresent to find an unused
 * name beside the original and returns that name to the caller. Failures come back as a status or
 * an empty path with `error` filled.
 */
#include "engine/files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Gives a stamp such as 20261223T080000Z: 16 characters, well within the buffer, and without
// colons, so it can be part of a file name.
std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

}  // namespace

RegularFile::Status RegularFile::Read(const fs::path& path, uint64_t maxBytes, std::string& bytes,
                                      std::string& error) {
    bytes.clear();
    // O_NONBLOCK: opening a pipe or device must not wait for a writer.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        // Saved at once, because building the message may change errno before the tests below.
        const int code = errno;
        error = path.string() + " cannot be opened: " + std::strerror(code);
        if (code == ENOENT) return Status::Missing;
        // A socket, for example, cannot be opened at all, yet it is NotRegular; a regular file
        // without read permission is Failed.
        return IsPresentButNotRegular(path) ? Status::NotRegular : Status::Failed;
    }
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        error = path.string() + (S_ISDIR(info.st_mode) ? " is a folder, not a file" : " is not a regular file");
        return Status::NotRegular;
    }
    // Checked before the buffer is sized, so an oversized file costs no memory.
    if (uint64_t(info.st_size) > maxBytes) {
        ::close(descriptor);
        error = path.string() + " holds " + std::to_string(info.st_size) + " bytes, more than the " +
                std::to_string(maxBytes) + " allowed";
        return Status::TooLarge;
    }
    bytes.resize(size_t(info.st_size));
    // The first `filled` bytes of the buffer are file data and the rest is room still to fill. The
    // buffer never grows past maxBytes.
    size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            // The file may have grown since fstat: read on, within the limit.
            if (bytes.size() >= maxBytes) {
                char probe;
                // The buffer is full at the limit, so one extra byte decides: with maxBytes 100, a
                // file of exactly 100 bytes yields nothing here and is accepted, while one of 101
                // is TooLarge.
                const ssize_t more = ::read(descriptor, &probe, 1);
                if (more > 0) {
                    ::close(descriptor);
                    bytes.clear();
                    error = path.string() + " holds more than the " + std::to_string(maxBytes) + " bytes allowed";
                    return Status::TooLarge;
                }
                break;
            }
            // This also happens for an unchanged file, to see its end: 10 bytes fill the buffer,
            // it grows to 65546, the next read returns 0 and the final resize cuts it back to 10.
            bytes.resize(std::min<uint64_t>(maxBytes, bytes.size() + 64 * 1024));
        }
        const ssize_t got = ::read(descriptor, bytes.data() + filled, bytes.size() - filled);
        // A signal interrupted the read before any data came; nothing is lost by asking again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = path.string() + " cannot be read: " + std::strerror(errno);
            ::close(descriptor);
            bytes.clear();
            return Status::Failed;
        }
        if (got == 0) break;
        filled += size_t(got);
    }
    ::close(descriptor);
    // Drops the unfilled room, which is also left over when the file shrank after fstat.
    bytes.resize(filled);
    return Status::Read;
}

// symlink_status does not follow links, so a broken link counts as present. A path that cannot be
// examined counts as absent.
bool RegularFile::IsPresent(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

bool RegularFile::IsPresentButNotRegular(const fs::path& path) {
    if (!IsPresent(path)) return false;
    std::error_code ec;
    // This test follows links, unlike IsPresent, so a broken link is present but not regular.
    return !fs::is_regular_file(path, ec);
}

fs::path RegularFile::KeepAside(const fs::path& path, std::string& error) {
    const std::string stamp = UtcStamp();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        auto target = path;
        target += ".damaged-" + stamp + (attempt ? "-" + std::to_string(attempt) : "");
        // Needed because rename would silently replace a file already at the target. The names
        // tried end in the stamp alone, then in -1, -2 and so on up to -999.
        if (IsPresent(target)) continue;
        std::error_code code;
        fs::rename(path, target, code);
        if (!code) return target;
        // A file that cannot be moved is at least copied, so it is not lost.
        std::error_code copyCode;
        // A separate error code keeps the rename's reason for the message. After a copy the
        // original is still at `path`.
        if (fs::copy_file(path, target, copyCode)) return target;
        error = "cannot move or copy " + path.string() + " to " + target.string() + ": " + code.message();
        return {};
    }
    error = "no free name to keep " + path.string() + " aside";
    return {};
}

}  // namespace Engine
