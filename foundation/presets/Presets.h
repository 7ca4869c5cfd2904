#pragma once
#include <map>
#include <string>
#include <vector>

#include "foundation/presets/PresetDataBoolSO.h"
#include "foundation/presets/PresetDataFloatSO.h"
#include "foundation/presets/PresetDataSO.h"
#include "foundation/presets/PresetDataStrSO.h"
#include "foundation/presets/PresetValues.h"

// The shared tuning records by name ("FiftyFiftyPreset", "QuizOptionsDelay").
// On first use every record is made with its built-in value and then given
// the value of the preset data file. A record keeps its address for the whole
// run, so a reference taken once sees every later write of Value (remote
// configuration writes them). Asking for a name no record has is logged and
// answered with a new record holding the type's zero value.
class Presets {
public:
    static PresetDataSO& Int(const std::string& name);
    static PresetDataBoolSO& Bool(const std::string& name);
    static PresetDataFloatSO& Float(const std::string& name);
    static PresetDataStrSO& Str(const std::string& name);

    // The records "name[0]", "name[1]", ... of an integer array preset
    // ("BaseGemValuesPreset"), in index order.
    static std::vector<PresetDataSO*> IntArray(const std::string& name);

    // The record name of entry `index` of an array preset: "name[index]".
    static std::string ArrayEntryName(const std::string& name, std::size_t index);

    // Sets every record to `values` (records not named there keep theirs).
    static void Apply(const PresetValues& values);

    // Sets every record back to the built-in values and the data file's.
    static void Reset();

private:
    struct Registry {
        std::map<std::string, PresetDataSO> ints;
        std::map<std::string, std::size_t> arraySizes;
        std::map<std::string, PresetDataBoolSO> bools;
        std::map<std::string, PresetDataFloatSO> floats;
        std::map<std::string, PresetDataStrSO> strs;
    };
    static Registry& Records();
    static void Fill(Registry& registry, const PresetValues& values);
    template <typename Record>
    static Record& Find(std::map<std::string, Record>& records, const std::string& name,
                        const char* kind);
};
