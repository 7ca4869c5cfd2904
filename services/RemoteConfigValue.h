#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One published configuration value read in the forms the configuration
// keys use: a whole number, a decimal number, a boolean by the service's
// rules, or a list of whole numbers separated by ",". A reading that does
// not fit gives none, so the caller can stop at the first bad key.
class RemoteConfigValue {
public:
    explicit RemoteConfigValue(std::string text) : text_(std::move(text)) {}

    const std::string& StringValue() const { return text_; }
    // A decimal whole number (surrounding blanks and a sign allowed) that
    // fits the 32-bit preset records.
    std::optional<std::int32_t> WholeNumber() const;
    // A finite decimal number that fits a float.
    std::optional<float> DecimalNumber() const;
    // "1", "true", "t", "yes", "y", "on" and "0", "false", "f", "no", "n",
    // "off" or empty text, in any letter case.
    std::optional<bool> Boolean() const;
    // The first `count` pieces as whole numbers; none when there are fewer
    // pieces or one of them is not a whole number. Later pieces are ignored.
    std::optional<std::vector<std::int32_t>> WholeNumbers(std::size_t count) const;
    // The text split at every ",", without trimming.
    std::vector<std::string> Pieces() const;

private:
    std::string text_;
};
