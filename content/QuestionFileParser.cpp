/*
 * Turns question file text into levels in two stages: Parse checks the outer array, then hands
 * each element to ParseQuestion, which reads the members and raises a JSON exception on a fault.
 * Parse catches that exception per element, so one bad question costs only itself. Faults in the
 * fact are logged and do not raise.
 */
#include "content/QuestionFileParser.h"

#include "content/JsonMember.h"
#include "content/QuestionFact.h"
#include "engine/core/JsonText.h"
#include "foundation/log/Debug.h"

namespace {

// The texts of an array member; a missing member gives none.
std::vector<std::string> TextArray(const nlohmann::ordered_json& object, const char* name) {
    const auto* value = JsonMember::Find(object, name);
    std::vector<std::string> texts;
    if (!value) return texts;
    if (!value->is_array()) JsonMember::Fail(*value, name, "an array of texts");
    texts.reserve(value->size());
    for (const auto& element : *value) {
        // One element that is not a text fails the whole member instead of being skipped, so later
        // options never move up a place.
        if (!element.is_string()) JsonMember::Fail(element, name, "an array of texts");
        texts.push_back(element.get<std::string>());
    }
    return texts;
}

}  // namespace

Level QuestionFileParser::ParseQuestion(const nlohmann::ordered_json& object) {
    if (!object.is_object()) throw nlohmann::ordered_json::type_error::create(302, "a question is not an object", &object);
    Level level;
    level.Id = JsonMember::Text(object, "id");
    level.Intensity = JsonMember::Int32(object, "intensity");
    const auto* type = JsonMember::Find(object, "type");
    // A missing type, or one that is not a text, makes a text question; it does not drop the
    // question.
    level.Type = type && type->is_string() ? Level::TypeFromText(type->get<std::string>()) : Level::DataType::TEXT;
    level.Question = JsonMember::Text(object, "question");
    level.Images = TextArray(object, "image");
    const auto options = TextArray(object, "options");
    // A missing "options" member arrives here as an empty list and is reported as 0 options.
    if (options.size() < level.Options.size())
        throw nlohmann::ordered_json::type_error::create(
            302, "question \"" + level.Id + "\" has " + std::to_string(options.size()) + " options; four are needed",
            &object);
    // The order is kept because the first option is the correct answer.
    for (size_t i = 0; i < level.Options.size(); ++i) level.Options[i] = options[i];
    // A fact that cannot be shown whole is dropped; the question itself stays.
    if (const auto* fact = JsonMember::Find(object, "fact")) {
        const std::string problem = QuestionFact::Problem(*fact);
        if (problem.empty())
            level.Fact = fact->get<std::string>();
        else
            Debug::LogError("Question \"" + level.Id + "\" keeps no fact: " + problem);
    }
    return level;
}

std::optional<std::vector<Level>> QuestionFileParser::Parse(std::string_view text) {
    std::string why;
    auto root = Engine::JsonText::Parse<nlohmann::ordered_json>(text, why);
    if (root.is_discarded()) {
        Debug::LogError("The question file cannot be read: " + why);
        return std::nullopt;
    }
    if (!root.is_array()) {
        Debug::LogError("The question file is not a JSON array of questions");
        return std::nullopt;
    }
    std::vector<Level> levels;
    levels.reserve(root.size());
    size_t position = 0;
    for (const auto& element : root) {
        try {
            // If ParseQuestion raises, nothing is appended, so the list never holds a half-filled
            // question.
            levels.push_back(ParseQuestion(element));
        } catch (const nlohmann::ordered_json::exception& error) {
            Debug::LogError("Question " + std::to_string(position) + " of the question file is dropped: " +
                            error.what());
        }
        // Dropped questions are counted too, so the logged number is the zero-based place in the
        // file, not in the returned list.
        ++position;
    }
    return levels;
}
