#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The tuning values of the preset data file by record name: single records of
// each kind, and integer arrays whose entries become the records
// "Name[0]", "Name[1]", ...
struct PresetValues {
    std::map<std::string, std::int32_t> Ints;
    std::map<std::string, std::vector<std::int32_t>> IntArrays;
    std::map<std::string, bool> Bools;
    std::map<std::string, float> Floats;
    std::map<std::string, std::string> Strs;

    bool operator==(const PresetValues&) const = default;
};
