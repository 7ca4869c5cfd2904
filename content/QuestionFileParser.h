#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/Level.h"

// Turns the unscrambled text of a question file (a JSON array of question
// objects) into questions, in file order. Text that is not a JSON array gives
// no list. A question that is not an object, has a member of the wrong type,
// or has fewer than four options is dropped with a logged error and the rest
// are kept; beyond the first four, options are ignored. An optional "fact"
// that breaks the QuestionFact rule is logged and dropped, keeping the question.
class QuestionFileParser {
public:
    static std::optional<std::vector<Level>> Parse(std::string_view text);

    // Builds one question from its object; raises nlohmann's type_error naming
    // the fault when the object cannot be a question.
    static Level ParseQuestion(const nlohmann::ordered_json& object);
};
