/*
 * Picks the conversion at compile time from the value's type, so a type with no text form stops
 * the build instead of failing during a run. The order of the branches matters: bool is also an
 * arithmetic type and has to be caught before the numbers. Reading must use up the whole text, so
 * leftover characters raise the error rather than yield a partial value.
 */
#pragma once
#include <charconv>
#include <concepts>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>
#include <type_traits>

#include "foundation/prefs/PrefConversionError.h"

// Converts preference values to the text they are stored as and back.
// Integers are decimal ("-12"), booleans "True"/"False" (read back in any
// case), text as is, floating-point numbers in their shortest exact decimal
// form, enumerations as their underlying integer, and any other type through
// its stream operators. Text that does not convert raises PrefConversionError.
class PrefValueText {
public:
    template <typename T>
    static std::string ToText(const T& value) {
        using V = std::decay_t<T>;
        if constexpr (std::is_same_v<V, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            // Takes in string literals and character pointers as well as std::string; a pointer
            // must not be null.
            return std::string(std::string_view(value));
        } else if constexpr (std::is_enum_v<V>) {
            // Only the number is saved, so reordering an enumeration's members changes what
            // already stored values mean.
            return ToText(static_cast<std::underlying_type_t<V>>(value));
        } else if constexpr (std::is_arithmetic_v<V>) {
            // A 64-bit integer needs at most 20 characters and the shortest form of a double at
            // most 24, so the text fits.
            char buffer[64];
            auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
            return std::string(buffer, result.ptr);
        } else {
            static_assert(Streamable<V>, "preference values need a text form");
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }

    template <typename T>
    static T FromText(const std::string& text) {
        if constexpr (std::is_same_v<T, bool>) {
            return BoolFromText(text);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else if constexpr (std::is_enum_v<T>) {
            // A number that fits the underlying type is accepted even if no member has that value.
            return static_cast<T>(FromText<std::underlying_type_t<T>>(text));
        } else if constexpr (std::is_arithmetic_v<T>) {
            return NumberFromText<T>(text);
        } else {
            static_assert(Streamable<T>, "preference values need a text form");
            std::istringstream in(text);
            T value{};
            in >> value;
            // The empty test covers types whose extraction succeeds without reading anything; the
            // peek rejects whatever follows the value, even a space.
            if (text.empty() || in.fail() || in.peek() != std::char_traits<char>::eof())
                throw PrefConversionError(text, "the requested type");
            return value;
        }
    }

private:
    // Both directions are required, so a type that can be written but not read back is refused at
    // build time.
    template <typename T>
    static constexpr bool Streamable = requires(std::ostream& out, std::istream& in, T& value) {
        out << value;
        in >> value;
    };

    static bool BoolFromText(const std::string& text);

    template <typename T>
    static T NumberFromText(const std::string& text) {
        const char* begin = text.data();
        const char* end = text.data() + text.size();
        // from_chars does not take a leading plus sign, so it is stepped over: "+5" reads as 5.
        if (begin != end && *begin == '+') ++begin;
        T value{};
        auto result = std::from_chars(begin, end, value);
        // Reading "3.5" as an integer stops at the point, and "99999999999" overflows 32 bits;
        // both throw. White space is not skipped, so " 12" throws too.
        if (text.empty() || result.ec != std::errc() || result.ptr != end)
            throw PrefConversionError(text, std::is_integral_v<T> ? "an integer" : "a number");
        return value;
    }
};
