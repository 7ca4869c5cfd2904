#pragma once
#include "foundation/presets/PresetValues.h"

// The built-in tuning values, used for every record the preset data file does
// not give (or when the file is missing or damaged). The shipped file holds
// the same names with the same values.
class PresetDefaults {
public:
    static const PresetValues& Values();
};
