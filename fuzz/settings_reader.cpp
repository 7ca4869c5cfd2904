// Fuzzes the settings reader with any bytes as a settings file: it either
// takes the file (a JSON object within the nesting limit) or refuses it with
// a reason; it never crashes, hangs or reads past the file.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files/Resources.h"
#include "engine/files/Settings.h"

namespace fs = std::filesystem;

namespace {
const fs::path& SettingsFile() {
    static const fs::path* file = [] {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        auto* made = new fs::path(base / ("quorvix-fuzz-settings-" + std::to_string(getpid()) + ".json"));
        Engine::Resources::SetRoot(QUORVIX_SOURCE_RESOURCES);
        return made;
    }();
    static const bool cleanupRegistered = std::atexit([] {
        std::error_code ignored;
        fs::remove(*file, ignored);
    }) == 0;
    (void)cleanupRegistered;
    return *file;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path& file = SettingsFile();
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    std::string error;
    auto& settings = Engine::Settings::Instance();
    const bool loaded = settings.Load(file.string(), error);
    if (!loaded && error.empty()) std::abort();
    // Whatever was read answers typed questions without throwing.
    (void)settings.Text("ContentHost");
    (void)settings.Integer("QuestionKeyByte");
    (void)settings.Flag("Debug");
    return 0;
}
