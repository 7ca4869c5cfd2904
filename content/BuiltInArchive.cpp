/*
 * Unpacks a category's shipped archive into the content folder when its question file cannot be
 * read there; the same IsDownloaded check decides before and after the unpacking.
 */
#include "content/BuiltInArchive.h"

#include "content/AssetDownloadManager.h"
#include "content/CategoryData.h"
#include "engine/core/Log.h"
#include "engine/files/Resources.h"
#include "engine/zip/ZipExtractor.h"
#include "foundation/session/Constants.h"

std::string BuiltInArchive::ResourcePath(const CategoryData& category) {
    return "Data/Default/categories/" + category.Key;
}

bool BuiltInArchive::Has(const CategoryData& category) {
    // An empty Key would leave just the folder part of the path, so it is ruled out before the
    // look-up.
    return !category.Key.empty() && Engine::Resources::Find(ResourcePath(category)).has_value();
}

bool BuiltInArchive::InstallIfMissing(const CategoryData& category) {
    // Must come before the unpacking, which overwrites files and could put older content over a
    // newer download.
    if (AssetDownloadManager::IsDownloaded(category)) return true;
    if (category.Key.empty()) return false;
    const auto archive = Engine::Resources::Find(ResourcePath(category));
    // Ends without a log entry, unlike the two failures below.
    if (!archive) return false;
    std::string error;
    // A half-filled folder (no readable question file) is unpacked over, which completes it.
    if (!Engine::ZipExtractor::ExtractFile(*archive, Constants::CategoryRemoteAssetPath(),
                                           Engine::ZipExtractor::Existing::Overwrite, error)) {
        Engine::Log::Error("The built-in archive of " + category.Key + " cannot be unpacked: " + error);
        return false;
    }
    // Unpacking without an error does not prove the questions readable. On failure the unpacked
    // files stay, and the next call unpacks over them.
    if (!AssetDownloadManager::IsDownloaded(category)) {
        Engine::Log::Error("The built-in archive of " + category.Key + " holds no readable question file");
        return false;
    }
    Engine::Log::Info("Installed " + category.Key + " from its built-in archive");
    return true;
}
