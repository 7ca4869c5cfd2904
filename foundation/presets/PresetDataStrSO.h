#pragma once
#include <string>

// A named text tuning value (see PresetDataSO).
struct PresetDataStrSO {
    std::string Name;
    std::string Value;
};
