#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Built-in resources, found by the path the game names without an extension
// ("Textures/bg/main_bg", "Data/Default/category_list"). The folder is the
// installed resources folder, or the source tree's when run from a build.
class Resources {
public:
    // Sets the folder explicitly (tests); otherwise it is found on first use.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // The file for `path` whatever its extension, or nothing when absent.
    static std::optional<std::filesystem::path> Find(const std::string& path);

    // The bytes of the resource; false when it is missing or unreadable.
    static bool ReadBytes(const std::string& path, std::vector<unsigned char>& bytes);
    static bool ReadText(const std::string& path, std::string& text);
};

}  // namespace Engine
