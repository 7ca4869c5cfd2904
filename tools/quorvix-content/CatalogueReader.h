#pragma once
#include <filesystem>
#include <vector>

#include "tools/quorvix-content/CatalogueCategory.h"
#include "tools/quorvix-content/ProblemList.h"

// Reads the catalogue folder: one folder per category named after its Key,
// holding category.json (the list record plus "Catalogue"), questions.json,
// images/<name>.svg|png|jpg, icon.svg|png and optional bg_color.png and
// logo.png. Every problem is reported; a category whose record, icon or
// questions cannot be used is left out, and a question with a problem is
// dropped. The categories come back ordered by Index.
class CatalogueReader {
public:
    static std::vector<CatalogueCategory> Read(const std::filesystem::path& source, ProblemList& problems);

    // The fewest good questions a category must have: one level's worth.
    static constexpr size_t MinimumQuestions = 5;
};
