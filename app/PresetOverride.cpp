/*
 * Turns NAME=VALUE texts into preset values and applies them as one batch. Each name's kind is
 * found among the built-in presets and its value parsed strictly as that kind. Results gather in a
 * local set, so a refusal returns before Presets is touched.
 */
#include "app/PresetOverride.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "foundation/presets/PresetFile.h"
#include "foundation/presets/Presets.h"

namespace {
// The whole text must be used up: "12" passes, while "12x", "+5", an empty text and a number
// beyond 32 bits fail.
bool ReadInt(const std::string& text, int32_t& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}
}  // namespace

bool PresetOverride::Apply(const std::vector<std::string>& assignments, std::string& error) {
    const PresetValues& known = PresetFile::Resource().Values;
    PresetValues values;
    for (const std::string& assignment : assignments) {
        const size_t equals = assignment.find('=');
        const std::string name = assignment.substr(0, equals);
        // Only the first '=' splits, so "A=b=c" gives the value "b=c". Without one, the whole text
        // is the name and the value is empty, which only a string preset accepts.
        const std::string value = equals == std::string::npos ? std::string() : assignment.substr(equals + 1);
        auto refuse = [&](const std::string& kind) {
            error = "--preset " + name + " takes " + kind + ", not '" + value + "'";
            return false;
        };
        if (known.Ints.count(name)) {
            int32_t number = 0;
            if (!ReadInt(value, number)) return refuse("a whole number");
            values.Ints[name] = number;
        } else if (known.Bools.count(name)) {
            if (value != "true" && value != "false") return refuse("true or false");
            values.Bools[name] = value == "true";
        } else if (known.Floats.count(name)) {
            char* end = nullptr;
            const float number = std::strtof(value.c_str(), &end);
            // The finite test also refuses "nan", and "1e99", which overflows to infinity.
            if (value.empty() || *end != '\0' || !std::isfinite(number)) return refuse("a number");
            values.Floats[name] = number;
        } else if (known.Strs.count(name)) {
            values.Strs[name] = value;
        } else {
            error = "--preset: no tuning preset is named '" + name + "'";
            return false;
        }
    }
    Presets::Apply(values);
    return true;
}
