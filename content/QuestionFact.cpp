/*
 * Checks a question's fact in order of kind, blankness, line breaks and length, and returns the
 * first fault found as text.
 */
#include "content/QuestionFact.h"

size_t QuestionFact::Characters(std::string_view text) {
    size_t count = 0;
    // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx), so "é", two bytes, counts
    // as one.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

std::string QuestionFact::Problem(const nlohmann::ordered_json& value) {
    if (!value.is_string()) return "the fact is not a text";
    const auto& text = value.get_ref<const std::string&>();
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return "the fact is empty";
    if (text.find_first_of("\r\n") != std::string::npos) return "the fact is more than one line";
    if (const size_t length = Characters(text); length > MaxCharacters)
        return "the fact has " + std::to_string(length) + " characters; at most " + std::to_string(MaxCharacters) +
               " are shown";
    return "";
}
