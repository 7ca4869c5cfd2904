/*
 * Builds a timestamped name beside the original and tries to rename the file to it, then to copy
 * it.
 */
#include "foundation/save/SaveFileAside.h"

#include <chrono>
#include <ctime>
#include <system_error>

namespace {

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

}  // namespace

std::filesystem::path SaveFileAside::Keep(const std::filesystem::path& path, std::string& error) {
    std::string stamp = UtcStamp();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        auto target = path;
        // The first attempt has no counter; later ones add "-1", "-2" and so on, which separates
        // files kept within the same second.
        target += ".damaged-" + stamp + (attempt ? "-" + std::to_string(attempt) : "");
        std::error_code code;
        // Checked first because a rename can replace an existing file, losing one kept earlier.
        if (std::filesystem::exists(target, code)) continue;
        std::filesystem::rename(path, target, code);
        if (!code) return target;
        std::error_code copyCode;
        // After a copy the original remains in place, unlike after a rename.
        if (std::filesystem::copy_file(path, target, copyCode)) return target;
        error = "cannot move or copy " + path.string() + " to " + target.string() + ": " +
                code.message();
        return {};
    }
    error = "no free name to keep " + path.string() + " aside";
    return {};
}
