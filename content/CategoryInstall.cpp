#include "content/CategoryInstall.h"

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
    return CategoryListReader::IsPlainFileName(category.Key) && Engine::Resources::Find(ArchiveResource(category));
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
    const auto archive = Engine::Resources::Find(ArchiveResource(category));
    if (!archive) return false;
    std::string error;
    if (!Engine::ZipExtractor::ExtractFile(*archive, Constants::CategoryRemoteAssetPath(),
                                           Engine::ZipExtractor::Existing::Overwrite, error)) {
        Engine::Log::Error("The built-in archive of " + category.Key + " cannot be unpacked: " + error);
        return false;
    }
    if (!AssetDownloadManager::IsDownloaded(category)) {
        Engine::Log::Error("The built-in archive of " + category.Key + " holds no readable question file");
        return false;
    }
    return true;
}
