#pragma once
#include <string>

// A named boolean tuning value (see PresetDataSO).
struct PresetDataBoolSO {
    std::string Name;
    bool Value = false;
};
