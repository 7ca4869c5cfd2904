/*
 * Turns outside text into a JSON value, checking the byte count first so that an oversized text is
 * never handed to the parser.
 */
#include "foundation/util/LimitedJson.h"

#include "engine/core/JsonText.h"

std::optional<nlohmann::json> LimitedJson::Parse(const std::string& text, std::string& error) {
    if (text.size() > MaxBytes) {
        error = "the text is larger than " + std::to_string(MaxBytes) + " bytes";
        return std::nullopt;
    }
    nlohmann::json value = Engine::JsonText::Parse(text, error, MaxDepth);
    if (value.is_discarded()) return std::nullopt;
    return value;
}
