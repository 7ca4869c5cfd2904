#pragma once
#include <cstdint>
#include <filesystem>

// `quorvix-content build SRC OUT [--key N]`: turns the catalogue folder SRC
// into the files the game and the content server use. OUT/builtin gets the
// categories marked "default" in the layout of the game's resources
// (Data/Default/category_list.json, Data/Default/categories/<key>.zip,
// Data/Default/icons.zip); OUT/server gets every category in the layout of
// the server paths (api/assets/quorvix, and the archives under
// quorvix-externaldata/qvx-static-assets/quorvix/). Question files are
// scrambled with `keyByte`. Returns the exit status: 0, or 1 when any problem
// was found (everything usable is still built).
class BuildCommand {
public:
    static int Run(const std::filesystem::path& source, const std::filesystem::path& out, uint8_t keyByte);
};
