/*
 * Reads a short text as a value and a dimension by cutting recognised pieces off its front. Parse
 * lower-cases the text, drops a qualifier and a currency sign, takes the number, then a suffix, a
 * multiplier and a unit. What is left over decides whether the text was a quantity at all: nothing
 * or a short unit is accepted, a phrase or further digits are not. The tables hold lower-case
 * keys, so the lower-casing has to come first.
 */
#include "tools/quorvix-content/NumericOption.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <vector>

#include "content/TextCase.h"
#include "tools/quorvix-content/LintText.h"

namespace {

// The factor turns one of this unit into the base of its dimension: metres, grams, seconds or
// bytes. Values compare correctly only if the units of a dimension share one base.
struct Unit {
    const char* dimension;
    double factor;
};

// "m" stands here and among the units; Parse decides between the two by what follows it.
const std::map<std::string, double> Multipliers = {
    {"thousand", 1e3}, {"million", 1e6}, {"millions", 1e6}, {"billion", 1e9}, {"billions", 1e9},
    {"trillion", 1e12}, {"k", 1e3},      {"m", 1e6},        {"bn", 1e9}};

// Months and years are averages: a year is 365.25 days of 86400 seconds, 31557600, and a month is
// a twelfth of it.
const std::map<std::string, Unit> Units = {
    {"mm", {"length", 1e-3}},      {"cm", {"length", 1e-2}},          {"m", {"length", 1}},
    {"metre", {"length", 1}},      {"metres", {"length", 1}},         {"meter", {"length", 1}},
    {"meters", {"length", 1}},     {"km", {"length", 1e3}},           {"kilometre", {"length", 1e3}},
    {"kilometres", {"length", 1e3}}, {"kilometer", {"length", 1e3}},  {"kilometers", {"length", 1e3}},
    {"mile", {"length", 1609.344}}, {"miles", {"length", 1609.344}},  {"ft", {"length", 0.3048}},
    {"foot", {"length", 0.3048}},  {"feet", {"length", 0.3048}},      {"in", {"length", 0.0254}},
    {"inch", {"length", 0.0254}},  {"inches", {"length", 0.0254}},    {"g", {"mass", 1}},
    {"gram", {"mass", 1}},         {"grams", {"mass", 1}},            {"kg", {"mass", 1e3}},
    {"kilogram", {"mass", 1e3}},   {"kilograms", {"mass", 1e3}},      {"tonne", {"mass", 1e6}},
    {"tonnes", {"mass", 1e6}},     {"ton", {"mass", 1e6}},            {"tons", {"mass", 1e6}},
    {"lb", {"mass", 453.6}},       {"lbs", {"mass", 453.6}},          {"pound", {"mass", 453.6}},
    {"pounds", {"mass", 453.6}},   {"s", {"time", 1}},                {"sec", {"time", 1}},
    {"second", {"time", 1}},       {"seconds", {"time", 1}},          {"min", {"time", 60}},
    {"minute", {"time", 60}},      {"minutes", {"time", 60}},         {"h", {"time", 3600}},
    {"hour", {"time", 3600}},      {"hours", {"time", 3600}},         {"day", {"time", 86400}},
    {"days", {"time", 86400}},     {"week", {"time", 604800}},        {"weeks", {"time", 604800}},
    {"month", {"time", 2629800}},  {"months", {"time", 2629800}},     {"year", {"time", 31557600}},
    {"years", {"time", 31557600}}, {"decade", {"time", 315576000}},   {"decades", {"time", 315576000}},
    {"century", {"time", 3155760000}}, {"centuries", {"time", 3155760000}}, {"b", {"data", 1}},
    {"byte", {"data", 1}},         {"bytes", {"data", 1}},            {"kb", {"data", 1e3}},
    {"mb", {"data", 1e6}},         {"gb", {"data", 1e9}},             {"tb", {"data", 1e12}}};

// Words before a number that leave it a number ("about 300").
const std::vector<std::string> Qualifiers = {"about", "around", "over", "under", "nearly", "almost", "roughly",
                                             "approximately", "more than", "less than", "up to", "every", "~"};

// Currency signs before a number: dropped, the amount is what is ranked.
const std::vector<std::string> Currencies = {"$", "£", "€", "¥", "us$"};

// substr cuts the length to what is there, so a text shorter than the prefix simply compares
// unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The result is a view into the caller's characters and is valid only as long as they are.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Reads "1,234.5" (or "1 234") at the start of `text`; consumes it.
std::optional<double> LeadingNumber(std::string_view& text) {
    std::string digits;
    size_t i = 0, group = 0;
    bool negative = false;
    if (StartsWith(text, "-")) negative = true, i = 1;
    else if (StartsWith(text, "\xE2\x88\x92")) negative = true, i = 3;  // the minus sign
    const auto digitAt = [&](size_t k) { return k < text.size() && std::isdigit(static_cast<unsigned char>(text[k])); };
    // Returns before anything is consumed, even after a sign, so Parse can try the same text as a
    // number word.
    if (!digitAt(i)) return std::nullopt;
    bool fraction = false;
    // A separator is accepted only before exactly three digits. "1,200" is read as 1200, but
    // "1,2345" stops at 1 and leaves ",2345", whose digits make Parse refuse the option later.
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits += c;
            ++group;
        } else if ((c == ',' || c == ' ') && !fraction && group <= 3 && digitAt(i + 1) && digitAt(i + 2) &&
                   digitAt(i + 3) && !digitAt(i + 4)) {
            // Restarts the count for the next group. Without it "1,234,567" would stop at 1234.
            group = 0;
        } else if (c == '.' && !fraction && digitAt(i + 1)) {
            // A stop counts as a decimal point only once and only before a digit, so a closing
            // full stop is left in the text.
            digits += c;
            fraction = true;
        } else {
            break;
        }
    }
    text.remove_prefix(i);
    const double value = std::strtod(digits.c_str(), nullptr);
    return negative ? -value : value;
}

}  // namespace

// "About $3.5 million" loses "about" and "$", reads 3.5, multiplies by a million and returns
// 3500000 with an empty dimension.
std::optional<NumericOption> NumericOption::Parse(std::string_view original) {
    const std::string lower = TextCase::Lower(Trimmed(original));
    // The steps below narrow this view, so the lower-cased string must stay alive and unchanged
    // until the end. What the result keeps is copied.
    std::string_view text = lower;
    // One qualifier at most is removed. A word must be followed by a space, so that the start of a
    // longer word is not cut off, while "~" may touch the number.
    for (const auto& qualifier : Qualifiers)
        if (StartsWith(text, qualifier + " ") || (qualifier == "~" && StartsWith(text, "~"))) {
            text.remove_prefix(qualifier.size());
            text = Trimmed(text);
            break;
        }
    for (const auto& currency : Currencies)
        if (StartsWith(text, currency)) {
            text.remove_prefix(currency.size());
            text = Trimmed(text);
            break;
        }

    NumericOption option;
    if (auto number = LeadingNumber(text)) {
        option.value = *number;
    } else {
        // A number word alone or before a unit: "Three", "Twelve metres".
        const size_t end = text.find(' ');
        // Words turns "twelve" into "12", so a digit in front shows that the word was a number.
        // "Paris" fails this test, "twenty-one" gives two words, and an empty text gives none.
        const auto words = LintText::Words(text.substr(0, end));
        if (words.size() != 1 || !std::isdigit(static_cast<unsigned char>(words[0][0]))) return std::nullopt;
        option.value = std::strtod(words[0].c_str(), nullptr);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    }
    text = Trimmed(text);
    // Ordinals ("3rd") and decades ("1990s") are plain numbers; per cent and
    // degrees are units of their own.
    struct Suffix {
        std::string_view text, dimension;
    };
    // The first match ends the search, so one suffix at most is taken. "3rd" leaves 3 and "1990s"
    // leaves 1990, both without a dimension.
    for (const Suffix& suffix : {Suffix{"st", ""}, Suffix{"nd", ""}, Suffix{"rd", ""}, Suffix{"th", ""}, Suffix{"s", ""},
                                 Suffix{"%", "%"}, Suffix{"°c", "°c"}, Suffix{"°f", "°f"}, Suffix{"°", "°"}}) {
        const size_t length = suffix.text.size();
        // A letter right after the suffix means a longer word: "seconds" starts with "s", but must
        // stay whole to be found among the units.
        if (!StartsWith(text, suffix.text) ||
            (text.size() > length && std::isalpha(static_cast<unsigned char>(text[length]))))
            continue;
        option.dimension = suffix.dimension;
        text.remove_prefix(length);
        text = Trimmed(text);
        break;
    }

    std::vector<std::string> rest;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) rest.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    size_t next = 0;
    // "m" as the last word is metres, so "12 m" is a length. With a word after it, it means
    // million, as in "12 m tonnes".
    if (next < rest.size() && Multipliers.count(rest[next]) && !(rest[next] == "m" && rest.size() == 1)) {
        option.value *= Multipliers.at(rest[next]);
        ++next;
    }
    // Covers bare numbers, and those with just a suffix or multiplier: "25 %" returns here with
    // the dimension "%".
    if (next == rest.size()) return option;
    // Counted after the multiplier: "3 million tons" has one word left, while "3 times a day" has
    // three and is refused.
    if (rest.size() - next > 2) return std::nullopt;  // a phrase, not a quantity
    std::string unit = rest[next];
    for (size_t k = next + 1; k < rest.size(); ++k) unit += " " + rest[k];
    // "500 m" gives 500 and "2 km" gives 2000, both lengths. A multiplier has already been
    // applied, so "3.5 million km" becomes 3.5e9.
    if (auto known = Units.find(unit); known != Units.end()) {
        option.value *= known->second.factor;
        option.dimension = known->second.dimension;
    } else {
        for (char c : unit)
            if (std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;  // "1 in 4", "3-2"
        // Folding the plural lets "1 goal" and "3 goals" share a dimension.
        option.dimension = LintText::Stem(unit);
    }
    return option;
}
