#pragma once
#include <string>

#include "foundation/presets/GamePreset.h"
#include "foundation/presets/PresetValues.h"

// Reads the preset data file: a JSON object with a "GamePreset" object (the
// game preset's fields by name) and the objects "PresetDataSO",
// "PresetDataBoolSO", "PresetDataFloatSO" and "PresetDataStrSO" (record name
// to value; an integer array gives the records "Name[0]", "Name[1]", ...).
// Entries of the wrong type are logged and leave the value given before.
class PresetFile {
public:
    // The resource path of the file, without extension.
    static constexpr const char* ResourcePath = "Data/Presets/game_preset";

    // Applies `text` over `preset` and `values`. False, with `error` filled and
    // nothing changed, when the text is not a JSON object.
    static bool Apply(const std::string& text, GamePreset& preset, PresetValues& values,
                      std::string& error);

    // Reads the built-in file and applies it; a missing or damaged file is
    // logged and leaves the values given.
    static void ApplyResource(GamePreset& preset, PresetValues& values);

    // The game preset and tuning values of the built-in file over the
    // built-in defaults, read once per run.
    struct Content {
        GamePreset Preset;
        PresetValues Values;
    };
    static const Content& Resource();
};
