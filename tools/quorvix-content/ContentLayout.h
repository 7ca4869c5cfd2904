#pragma once
#include <filesystem>
#include <string>

#include "content/CategoryData.h"

// Where a built catalogue keeps its files. The built-in part mirrors the
// game's resources folder ("Data/Default/category_list", ".../categories/<key>",
// ".../icons"); the server part mirrors the request paths of the content
// server and of the object-storage host, so it can be served as it stands.
class ContentLayout {
public:
    static std::filesystem::path BuiltInRoot(const std::filesystem::path& out) { return out / "builtin"; }
    static std::filesystem::path ServerRoot(const std::filesystem::path& out) { return out / "server"; }

    // Relative to the built-in root.
    static std::filesystem::path BuiltInList() { return "Data/Default/category_list.json"; }
    static std::filesystem::path BuiltInArchive(const std::string& key) {
        return std::filesystem::path("Data/Default/categories") / (key + ".zip");
    }
    static std::filesystem::path BuiltInIcons() { return "Data/Default/icons.zip"; }

    // Relative to the server root; also the request paths without their
    // leading "/".
    static std::string ServerList() { return "api/assets/quorvix"; }
    static std::string ServerArchive(const CategoryData& category) {
        return StorageFolder() + "/" + std::to_string(category.Index) + "/" + category.Key + ".zip";
    }
    static std::string ServerIcons() { return StorageFolder() + "/icons.zip"; }
    static std::string StorageFolder() { return "quorvix-externaldata/qvx-static-assets/quorvix"; }

    // Entry names inside the archives.
    static std::string LevelEntry(const std::string& key) { return key + "/level.json"; }
    static std::string PictureEntry(const std::string& key, const std::string& name) {
        return key + "/images/" + name + ".bytes";
    }
    static std::string IconEntry(const std::string& key) { return "icons/" + key + ".png"; }

    // The long side of question pictures, their WebP quality and the side of
    // icons rasterised from SVG.
    static constexpr int PictureLongSide = 512;
    static constexpr float PictureQuality = 85.0f;
    static constexpr int IconSide = 256;
    static constexpr int MinimumIconSide = 150;
};
