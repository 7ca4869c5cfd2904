#pragma once
#include <string>

// A named floating-point tuning value (see PresetDataSO).
struct PresetDataFloatSO {
    std::string Name;
    float Value = 0.0f;
};
