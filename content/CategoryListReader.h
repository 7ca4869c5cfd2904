#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/CategoryData.h"

// Reads the two forms of the category list: the local file and built-in list
// ({"Items":[...]}, through JsonHelper's array wrapper) and the content
// server's answer ({"data":[...]}). Elements are taken in order; a missing
// member reads as 0, empty text or false. A list that does not parse, or an
// element of the wrong shape, gives no list and a logged error. A category
// whose Key is not a plain file name is left out with a logged error, since
// Key names folders and files on the device.
class CategoryListReader {
public:
    static std::optional<std::vector<CategoryData>> ReadLocal(const std::string& text);
    // The server's list; only its first `maxEntries` categories are read
    // (the rest of the text is not even parsed), and `overCap`, when given,
    // tells whether the list held more.
    static std::optional<std::vector<CategoryData>> ReadRemote(const std::string& text,
                                                               size_t maxEntries = SIZE_MAX, bool* overCap = nullptr);

    // Whether `key` can name a folder inside the content folder: not empty,
    // not "." or "..", without path separators or NUL.
    static bool IsPlainFileName(const std::string& key);

private:
    static std::vector<CategoryData> WithSafeKeys(std::vector<CategoryData> categories);
};
