/*
 * Lays the entries of a JSON preset text over whatever game preset and tuning values the caller
 * passed in. Resource starts from the built-in defaults, ApplyResource loads the text, and Apply
 * parses it and hands each section to its own function. A text that cannot be parsed or is not an
 * object changes nothing, while a bad entry inside a valid text is reported and skipped, so its
 * neighbours still take effect. Callers of Resource share one result, built on the first call.
 */
#include "foundation/presets/PresetFile.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/files/Resources.h"
#include "foundation/presets/PresetDefaults.h"

namespace {

using Json = nlohmann::json;

void ReportBadEntry(const std::string& section, const std::string& name, const char* expected) {
    Engine::Log::Error(std::string("Preset file: ") + section + " \"" + name + "\" is not " +
                       expected + "; the built-in value is kept");
}

// Accepts a JSON integer only if it fits in 32 bits, and writes `out` only on success. A number
// written with a fraction, such as 5.0, is refused because the parser stores it as floating point.
bool ReadInt(const Json& value, std::int32_t& out) {
    if (!value.is_number_integer()) return false;
    // The parser keeps non-negative integers as unsigned, and the largest of them would turn
    // negative if read as signed. They are therefore compared unsigned: 3000000000 exceeds
    // 2147483647 and is refused before the cast.
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return false;
        out = static_cast<std::int32_t>(number);
        return true;
    }
    auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(number);
    return true;
}

// The members of `section` when it is an object; a missing section is fine.
const Json* Section(const Json& root, const char* name) {
    auto found = root.find(name);
    if (found == root.end()) return nullptr;
    if (!found->is_object()) {
        Engine::Log::Error(std::string("Preset file: \"") + name +
                           "\" is not an object; its built-in values are kept");
        return nullptr;
    }
    // Points into the parsed document, so the result is usable only while `root` lives.
    return &*found;
}

void ApplyGamePreset(const Json& section, GamePreset& preset) {
    for (auto& [name, value] : section.items()) {
        // Maps a name to the switch it sets, so the four flags share one type check; null means
        // the name belongs to a later branch or is unknown.
        bool* flag = name == "DEBUG"             ? &preset.DEBUG
                     : name == "PURGE_GAME_DATA" ? &preset.PURGE_GAME_DATA
                     : name == "DISPLAY_LOG"     ? &preset.DISPLAY_LOG
                     : name == "NeverSleep"      ? &preset.NeverSleep
                                                 : nullptr;
        if (flag) {
            if (value.is_boolean()) *flag = value.get<bool>();
            else ReportBadEntry("GamePreset", name, "true or false");
        } else if (name == "GAMEDATA_FILENAME") {
            if (value.is_string()) preset.GAMEDATA_FILENAME = value.get<std::string>();
            else ReportBadEntry("GamePreset", name, "text");
        } else if (name == "TargetFrameRate") {
            std::int32_t rate = 0;
            // Zero and negative rates are refused too, so a 0 in the file leaves the earlier rate
            // in place.
            if (ReadInt(value, rate) && rate > 0) preset.TargetFrameRate = rate;
            else ReportBadEntry("GamePreset", name, "a positive whole number");
        } else {
            Engine::Log::Warning("Preset file: GamePreset has no field \"" + name + "\"");
        }
    }
}

void ApplyIntRecords(const Json& section, PresetValues& values) {
    for (auto& [name, value] : section.items()) {
        if (value.is_array()) {
            std::vector<std::int32_t> numbers;
            bool valid = true;
            for (auto& element : value) {
                std::int32_t number = 0;
                // Once an element fails, the short circuit skips ReadInt for the rest and zeros
                // are pushed instead. That list is never stored, since one bad element rejects the
                // whole array.
                valid = valid && ReadInt(element, number);
                numbers.push_back(number);
            }
            // An array already present must keep its length: a three-entry default refuses a
            // two-entry replacement. A name not present yet is added with whatever length it has.
            auto known = values.IntArrays.find(name);
            if (!valid) {
                ReportBadEntry("PresetDataSO", name, "an array of 32-bit whole numbers");
            } else if (known != values.IntArrays.end() && known->second.size() != numbers.size()) {
                ReportBadEntry("PresetDataSO", name,
                               ("an array of " + std::to_string(known->second.size()) +
                                " whole numbers").c_str());
            } else {
                values.IntArrays[name] = std::move(numbers);
            }
            continue;
        }
        std::int32_t number = 0;
        if (ReadInt(value, number)) values.Ints[name] = number;
        else ReportBadEntry("PresetDataSO", name, "a 32-bit whole number");
    }
}

void ApplyBoolRecords(const Json& section, PresetValues& values) {
    for (auto& [name, value] : section.items()) {
        if (value.is_boolean()) values.Bools[name] = value.get<bool>();
        else ReportBadEntry("PresetDataBoolSO", name, "true or false");
    }
}

void ApplyFloatRecords(const Json& section, PresetValues& values) {
    for (auto& [name, value] : section.items()) {
        // Whole numbers count as well, so 2 is stored as 2.0f.
        if (value.is_number()) values.Floats[name] = value.get<float>();
        else ReportBadEntry("PresetDataFloatSO", name, "a number");
    }
}

void ApplyStrRecords(const Json& section, PresetValues& values) {
    for (auto& [name, value] : section.items()) {
        if (value.is_string()) values.Strs[name] = value.get<std::string>();
        else ReportBadEntry("PresetDataStrSO", name, "text");
    }
}

}  // namespace

bool PresetFile::Apply(const std::string& text, GamePreset& preset, PresetValues& values,
                       std::string& error) {
    std::string why;
    Json root = Engine::JsonText::Parse<Json>(text, why);
    if (root.is_discarded()) {
        // Shortened so that ApplyResource's message reads "is damaged (not valid JSON)"; other
        // reasons pass through unchanged.
        error = why == "it is not valid JSON" ? "not valid JSON" : why;
        return false;
    }
    if (!root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    if (auto section = Section(root, "GamePreset")) ApplyGamePreset(*section, preset);
    if (auto section = Section(root, "PresetDataSO")) ApplyIntRecords(*section, values);
    if (auto section = Section(root, "PresetDataBoolSO")) ApplyBoolRecords(*section, values);
    if (auto section = Section(root, "PresetDataFloatSO")) ApplyFloatRecords(*section, values);
    if (auto section = Section(root, "PresetDataStrSO")) ApplyStrRecords(*section, values);
    return true;
}

void PresetFile::ApplyResource(GamePreset& preset, PresetValues& values) {
    std::string text;
    if (!Engine::Resources::ReadText(ResourcePath, text)) {
        Engine::Log::Error(std::string("Preset file ") + ResourcePath +
                           " is missing or unreadable; the built-in presets are used");
        return;
    }
    std::string error;
    if (!Apply(text, preset, values, error))
        Engine::Log::Error(std::string("Preset file ") + ResourcePath + " is damaged (" + error +
                           "); the built-in presets are used");
}

const PresetFile::Content& PresetFile::Resource() {
    // A function-local static is initialised once, even if several threads arrive together, so the
    // file is read and its errors are logged a single time.
    static const Content content = [] {
        Content loaded{GamePreset(), PresetDefaults::Values()};
        ApplyResource(loaded.Preset, loaded.Values);
        return loaded;
    }();
    return content;
}
