#pragma once
#include <cstdint>
#include <string>

// A named integer tuning value shared by every object that references it;
// remote configuration overwrites Value, readers read it at the moment of use.
struct PresetDataSO {
    std::string Name;
    std::int32_t Value = 0;
};
