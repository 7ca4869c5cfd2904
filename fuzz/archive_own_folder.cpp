// Fuzzes the extraction of an archive into its own folder, as the icon and
// category archives are unpacked: any bytes as a zip archive, unpacked into
// "icons" below a data folder that holds the player's files and another
// category. Whatever the archive, nothing outside "icons" may change, no
// link may be made, and a refused archive leaves "icons" as it was.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/zip/ZipExtractor.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder of this process (in memory when /dev/shm exists), removed at exit.
const fs::path& WorkFolder() {
    static const fs::path* folder = [] {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        auto* made = new fs::path(base / ("quorvix-fuzz-own-" + std::to_string(getpid())));
        fs::create_directories(*made);
        return made;
    }();
    static const bool cleanupRegistered = std::atexit([] {
        std::error_code ignored;
        fs::remove_all(*folder, ignored);
    }) == 0;
    (void)cleanupRegistered;
    return *folder;
}

std::map<std::string, std::string> Tree(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_symlink()) std::abort();  // no link is ever made
        const std::string name = entry.path().lexically_relative(folder).string();
        if (entry.is_directory()) {
            files[name + "/"] = "";
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            files[name] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return files;
}

// Everything but what lies inside the own folder.
std::map<std::string, std::string> Outside(std::map<std::string, std::string> tree) {
    std::erase_if(tree, [](const auto& entry) { return entry.first.rfind("icons/", 0) == 0; });
    return tree;
}

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path root = WorkFolder() / "data";
    fs::remove_all(root);
    Write(root / "settings.json", "{}");
    Write(root / "gamedata.dat", "save");
    Write(root / "categories" / "sports" / "level.json", "questions");
    Write(root / "icons" / "sports.png", "icon");
    const auto before = Tree(root);

    Engine::ZipLimits limits;
    limits.maxTotalBytes = 8u << 20;
    limits.maxEntries = 2000;
    Engine::ZipExtractor::Options options;
    options.ownFolder = "icons";
    std::string error;
    const bool extracted = Engine::ZipExtractor::ExtractBytes(std::span(data, size), root,
                                                              Engine::ZipExtractor::Existing::Overwrite, error, limits,
                                                              options);
    const auto after = Tree(root);
    if (Outside(after) != Outside(before)) std::abort();  // something changed beside the own folder
    if (!extracted && after != before) std::abort();       // a refused archive wrote something
    if (!extracted && error.empty()) std::abort();
    return 0;
}
