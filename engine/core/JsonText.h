#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

// Parses JSON text from outside (settings, lists, question files, presets)
// with a limit on how deeply arrays and objects nest. A document nested
// hundreds of thousands deep would otherwise exhaust the stack when it is
// copied or destroyed; it is refused with a clear error instead.
class JsonText {
public:
    // Deep enough for every document the game reads.
    static constexpr size_t MaxDepth = 64;

    // The deepest nesting of arrays and objects in `text`, counted outside
    // strings; stops counting once `limit` is passed. Linear in the text.
    static size_t NestingDepth(std::string_view text, size_t limit);

    // The parsed document, or a discarded value with `error` filled when the
    // text is not JSON or nests deeper than `maxDepth`.
    template <typename Json = nlohmann::json>
    static Json Parse(std::string_view text, std::string& error, size_t maxDepth = MaxDepth) {
        if (NestingDepth(text, maxDepth) > maxDepth) {
            error = "it nests deeper than " + std::to_string(maxDepth) + " levels";
            return Json(Json::value_t::discarded);
        }
        Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
        if (parsed.is_discarded()) error = "it is not valid JSON";
        return parsed;
    }
};

}  // namespace Engine
