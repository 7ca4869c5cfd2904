#pragma once
#include <filesystem>
#include <ostream>

// `quorvix-content validate CATALOGUE` on the catalogue source folder itself
// (category folders with category.json and questions.json): reads it as
// `build` does, reporting every problem with its place, then runs the content
// lint over all categories together and prints every finding not excused by
// CATALOGUE/lint-allow.json. Returns 0 when there is nothing, else 1.
class CatalogueLintCommand {
public:
    static int Run(const std::filesystem::path& catalogue, std::ostream& out);

    // Whether `folder` looks like a catalogue source rather than a built catalogue.
    static bool IsCatalogueSource(const std::filesystem::path& folder);

    // What each check means, printed at the top of the report for the writers.
    static const char* Rules;
};
