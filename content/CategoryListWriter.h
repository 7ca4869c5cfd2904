#pragma once
#include <string>
#include <vector>

#include "content/CategoryData.h"

// Writes category lists: the local form the game keeps ({"Items":[...]} with
// every field in declaration order, through JsonHelper) and the content
// server's answer ({"data":[...]} with the list members only).
class CategoryListWriter {
public:
    static std::string WriteLocal(const std::vector<CategoryData>& categories, bool prettyPrint = false);
    static std::string WriteRemote(const std::vector<CategoryData>& categories, bool prettyPrint = false);
};
