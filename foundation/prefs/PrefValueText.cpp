/*
 * Reads stored flags, accepting only the two words in any mix of case; "1", "yes" and empty text
 * throw.
 */
#include "foundation/prefs/PrefValueText.h"

#include <algorithm>
#include <cctype>

namespace {

// Only `text` is folded, so `word` must already be lower case.
bool EqualsIgnoringCase(const std::string& text, std::string_view word) {
    return text.size() == word.size() &&
           std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
               // The cast matters because tolower is undefined for negative char values.
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

}  // namespace

bool PrefValueText::BoolFromText(const std::string& text) {
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    throw PrefConversionError(text, "a boolean");
}
