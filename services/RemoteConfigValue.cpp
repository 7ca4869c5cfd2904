/*
 * Turns a value's text into numbers, a boolean or pieces. The number readings trim blanks and drop
 * a leading plus, which std::from_chars does not accept, and then require the rest to be used up.
 * Boolean and Pieces do not trim.
 */
#include "services/RemoteConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace {
std::string Trimmed(const std::string& text) {
    const size_t begin = text.find_first_not_of(" \t\r\n");
    // For blank text begin is npos, and substr would throw.
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

std::optional<std::int32_t> ParseWhole(const std::string& raw) {
    std::string text = Trimmed(raw);
    if (!text.empty() && text[0] == '+') text.erase(0, 1);
    if (text.empty() || text[0] == '+') return std::nullopt;
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "12.5" parses as 12 but stops short of the end, while "2147483648" is
    // reported as out of range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

std::optional<std::int32_t> RemoteConfigValue::WholeNumber() const { return ParseWhole(text_); }

std::optional<float> RemoteConfigValue::DecimalNumber() const {
    std::string text = Trimmed(text_);
    if (!text.empty() && text[0] == '+') text.erase(0, 1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", and 1e39 is finite as a double but too large for a
    // float, so all three are refused before the cast.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        std::fabs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(value);
}

std::optional<bool> RemoteConfigValue::Boolean() const {
    std::string text = text_;
    // The unsigned char parameter matters, as tolower is undefined for most negative values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* yes : {"1", "true", "t", "yes", "y", "on"})
        if (text == yes) return true;
    for (const char* no : {"0", "false", "f", "no", "n", "off", ""})
        if (text == no) return false;
    return std::nullopt;
}

std::vector<std::string> RemoteConfigValue::Pieces() const {
    std::vector<std::string> pieces;
    size_t start = 0;
    // Empty pieces are kept: "5,,7" gives "5", "" and "7".
    for (size_t comma; (comma = text_.find(',', start)) != std::string::npos; start = comma + 1)
        pieces.push_back(text_.substr(start, comma - start));
    pieces.push_back(text_.substr(start));
    return pieces;
}

std::optional<std::vector<std::int32_t>> RemoteConfigValue::WholeNumbers(std::size_t count) const {
    const auto pieces = Pieces();
    if (pieces.size() < count) return std::nullopt;
    std::vector<std::int32_t> numbers;
    for (std::size_t i = 0; i < count; ++i) {
        auto number = ParseWhole(pieces[i]);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}
