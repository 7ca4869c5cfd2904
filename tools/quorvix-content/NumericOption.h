#pragma once
#include <optional>
#include <string>
#include <string_view>

// An answer option read as a quantity, so options can be ranked: "1,200",
// "3.5 million", "12 km", "450 years", "1990s", "25 %", "$40", "Three". A
// known unit is turned into its base unit (km into m, hours into seconds, GB
// into bytes), so "500 m" and "2 km" compare; another trailing word is kept
// as the unit, and only options with the same unit compare.
class NumericOption {
public:
    double value = 0;
    std::string dimension;  // "length", "time", ... or the trailing word itself ("" for a bare number)

    // The quantity `text` states, or nothing when it is not a number.
    static std::optional<NumericOption> Parse(std::string_view text);
};
