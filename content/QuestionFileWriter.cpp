/*
 * Builds one JSON object per level in an ordered array, so members appear in the order they are
 * added here, and returns the array as a single line of text.
 */
#include "content/QuestionFileWriter.h"

#include <nlohmann/json.hpp>

const char* QuestionFileWriter::TypeText(Level::DataType type) {
    switch (type) {
        case Level::DataType::IMAGE: return "image";
        case Level::DataType::EMOJI: return "emoji";
        // Text shares the final return, which also answers for a value outside the enum.
        case Level::DataType::TEXT: break;
    }
    return "text";
}

std::string QuestionFileWriter::Write(const std::vector<Level>& levels) {
    nlohmann::ordered_json root = nlohmann::ordered_json::array();
    for (const auto& level : levels) {
        nlohmann::ordered_json& question = root.emplace_back(nlohmann::ordered_json{
            {"id", level.Id},
            {"intensity", level.Intensity},
            {"type", TypeText(level.Type)},
            {"question", level.Question},
            {"image", level.Images},
            {"options", level.Options},
        });
        // Written only when present, so files without facts stay as they were.
        if (!level.Fact.empty()) question["fact"] = level.Fact;
    }
    // Bytes that are not valid UTF-8 become the replacement character; the default handler would
    // raise an exception instead.
    return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
