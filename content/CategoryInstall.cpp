#include "content/CategoryInstall.h"

#include <filesystem>
#include <unordered_set>

#include "content/AssetDownloadManager.h"
#include "content/CategoryListReader.h"
#include "content/ContentEndpoints.h"
#include "engine/core/Log.h"
#include "engine/files/Resources.h"
#include "engine/files/Settings.h"
#include "engine/zip/ZipExtractor.h"
#include "foundation/session/Constants.h"

namespace {
std::string ArchiveResource(const CategoryData& category) { return "Data/Default/categories/" + category.Key; }
}  // namespace

bool CategoryInstall::HasBuiltInArchive(const CategoryData& category) {
    if (!CategoryListReader::IsPlainFileName(category.Key)) return false;
    // The built-in archives do not change while the game runs: their folder
    // is listed once (per resources folder), not once per category asked
    // about, which kept a long list's piles slow. A name matches as
    // Resources::Find matches it: the whole file name, or without its ending.
    static std::filesystem::path listedRoot;
    static std::unordered_set<std::string> names;
    if (listedRoot != Engine::Resources::Root()) {
        listedRoot = Engine::Resources::Root();
        names.clear();
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(listedRoot / "Data/Default/categories", ec)) {
            if (!entry.is_regular_file(ec)) continue;
            names.insert(entry.path().filename().string());
            names.insert(entry.path().stem().string());
        }
    }
    return names.count(category.Key) > 0;
}

std::optional<int> CategoryInstall::BuiltInVersion(const CategoryData& category) {
    // Read once: the built-in list does not change while the game runs.
    static const std::optional<std::vector<CategoryData>> builtIn = [] {
        std::string text;
        if (!Engine::Resources::ReadText("Data/Default/category_list", text)) return std::optional<std::vector<CategoryData>>();
        return CategoryListReader::ReadLocal(text);
    }();
    if (!builtIn) return std::nullopt;
    for (const CategoryData& listed : *builtIn)
        if (listed.Index == category.Index && listed.Key == category.Key) return listed.Version;
    return std::nullopt;
}

bool CategoryInstall::HasStorageHost() {
    return ContentEndpoints::BaseUrl(Engine::Settings::Instance().Text("StorageHost")).has_value();
}

bool CategoryInstall::CanInstall(const CategoryData& category) {
    return HasBuiltInArchive(category) || HasStorageHost() || AssetDownloadManager::IsDownloaded(category);
}

bool CategoryInstall::ServerHasNewer(const CategoryData& category) {
    const auto builtIn = BuiltInVersion(category);
    return AssetDownloadManager::CanReach("StorageHost") && (!builtIn || category.Version > *builtIn);
}

bool CategoryInstall::InstallBuiltIn(const CategoryData& category) {
    if (!CategoryListReader::IsPlainFileName(category.Key)) return false;
    const auto archive = Engine::Resources::Find(ArchiveResource(category));
    if (!archive) return false;
    // Like every archive, a built-in one unpacks only into its own folder and
    // within the size limit; a half-filled folder is unpacked over, which completes it.
    std::string error;
    Engine::ZipLimits limits;
    limits.maxTotalBytes = AssetDownloadManager::ArchiveMaxUnpackBytes();
    Engine::ZipExtractor::Options options;
    options.ownFolder = category.Key;
    if (!Engine::ZipExtractor::ExtractFile(*archive, Constants::CategoryRemoteAssetPath(),
                                           Engine::ZipExtractor::Existing::Overwrite, error, limits, options)) {
        Engine::Log::Error("The built-in archive of " + category.Key + " cannot be unpacked: " + error);
        return false;
    }
    if (!AssetDownloadManager::IsDownloaded(category)) {
        Engine::Log::Error("The built-in archive of " + category.Key + " holds no readable question file");
        return false;
    }
    Engine::Log::Info("Installed " + category.Key + " from its built-in archive");
    return true;
}
