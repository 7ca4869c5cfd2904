#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "content/CategoryData.h"
#include "content/Level.h"

// One category of the human-editable catalogue, read and checked: its list
// record, whether it is built into the game, its good questions and where its
// source pictures are.
struct CatalogueCategory {
    CategoryData record;
    bool builtIn = false;  // "Catalogue": "default" (else "server": only on the server)
    std::filesystem::path folder;
    std::vector<Level> questions;
    // Every picture name the questions use, each with its source file.
    std::vector<std::pair<std::string, std::filesystem::path>> pictures;
    std::filesystem::path icon;
    bool hasBgColor = false;
    bool hasLogo = false;
};
