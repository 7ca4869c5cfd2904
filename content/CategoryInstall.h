#pragma once
#include <optional>
#include <string>

#include "content/CategoryData.h"

// Where a category's content can come from: the device, the archive that
// ships with the game (resources/Data/Default/categories/<Key>), or the
// storage host. A category that has none of these cannot be played, so it
// is never offered, rolled or sold.
class CategoryInstall {
public:
    // Whether the game ships an archive of the category.
    static bool HasBuiltInArchive(const CategoryData& category);
    // The Version the built-in category list gives the category; none when
    // the list does not name it.
    static std::optional<int> BuiltInVersion(const CategoryData& category);
    // Whether a storage host to fetch archives from is set.
    static bool HasStorageHost();
    // Whether the content is on the device or can be put there.
    static bool CanInstall(const CategoryData& category);
    // Whether the server holds a newer version than the built-in archive and
    // can be reached, so the server's archive is the one to fetch.
    static bool ServerHasNewer(const CategoryData& category);
    // Unpacks the built-in archive into the content folder; false (logged)
    // when it is missing or damaged or leaves no readable question file.
    static bool InstallBuiltIn(const CategoryData& category);
};
