#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The rule for a question's optional "fact" (the line shown after the
// question is answered): a text of one line, not blank, at most
// MaxCharacters characters. A fact that breaks it is never shown, so the
// player never sees a cut or garbled line.
class QuestionFact {
public:
    static constexpr size_t MaxCharacters = 140;

    // Why the "fact" member `value` cannot be shown, or "" when it can.
    static std::string Problem(const nlohmann::ordered_json& value);

    // The number of characters (UTF-8 code points) in `text`.
    static size_t Characters(std::string_view text);
};
