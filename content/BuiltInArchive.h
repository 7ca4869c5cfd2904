#pragma once
#include <string>

class CategoryData;

// The category archives that ship with the game (resource
// "Data/Default/categories/<Key>"), installed into the content folder when a
// category is first needed and its content is not on the device, so such a
// category plays offline. Content already on the device (a server's newer
// version among it) is never replaced.
class BuiltInArchive {
public:
    // The resource path of the category's built-in archive.
    static std::string ResourcePath(const CategoryData& category);
    // Whether the game ships an archive for the category.
    static bool Has(const CategoryData& category);
    // True when the category's content is on the device afterwards: already
    // there, or installed now from its built-in archive. A missing or damaged
    // archive is logged and answered false.
    static bool InstallIfMissing(const CategoryData& category);
};
