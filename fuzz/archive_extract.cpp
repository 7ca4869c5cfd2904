// Fuzzes archive extraction with any bytes as a zip archive. Whatever the
// archive, nothing may be written outside the target folder, a refused
// archive leaves the target empty, and no link is ever made.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/zip/ZipExtractor.h"

namespace fs = std::filesystem;

namespace {
// A scratch folder of this process (in memory when /dev/shm exists), removed
// at exit. The path is kept in an object that is never destroyed, so the
// exit handler can still read it.
const fs::path& WorkFolder() {
    static const fs::path* folder = [] {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        auto* made = new fs::path(base / ("quorvix-fuzz-zip-" + std::to_string(getpid())));
        fs::create_directories(*made / "work");
        return made;
    }();
    static const bool cleanupRegistered = std::atexit([] {
        std::error_code ignored;
        fs::remove_all(*folder, ignored);
    }) == 0;
    (void)cleanupRegistered;
    return *folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path work = WorkFolder() / "work";
    const fs::path target = work / "target";
    fs::remove_all(work);
    fs::create_directories(target);

    Engine::ZipLimits limits;
    limits.maxTotalBytes = 8u << 20;
    limits.maxEntries = 2000;
    std::string error;
    const bool extracted = Engine::ZipExtractor::ExtractBytes(std::span(data, size), target,
                                                              Engine::ZipExtractor::Existing::Overwrite, error, limits);
    for (const auto& entry : fs::directory_iterator(work))
        if (entry.path() != target) std::abort();  // something landed beside the target
    if (!extracted && !fs::is_empty(target)) std::abort();  // a refused archive wrote something
    for (const auto& entry : fs::recursive_directory_iterator(target))
        if (entry.is_symlink()) std::abort();
    if (!extracted && error.empty()) std::abort();
    return 0;
}
