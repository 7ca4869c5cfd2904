/*
 * Serialises category lists in two shapes, both built on to_json, so a field added there appears
 * in each unless it is erased here.
 */
#include "content/CategoryListWriter.h"

#include "foundation/util/JsonHelper.h"

std::string CategoryListWriter::WriteLocal(const std::vector<CategoryData>& categories, bool prettyPrint) {
    return JsonHelper::ToJson(categories, prettyPrint);
}

std::string CategoryListWriter::WriteRemote(const std::vector<CategoryData>& categories, bool prettyPrint) {
    nlohmann::ordered_json data = nlohmann::ordered_json::array();
    for (const auto& category : categories) {
        nlohmann::ordered_json element = category;
        // The server sends the list members only; the run-time count is the game's own.
        element.erase("RemainingPuzzleCount");
        data.push_back(std::move(element));
    }
    nlohmann::ordered_json root = {{"data", std::move(data)}};
    constexpr auto replace = nlohmann::ordered_json::error_handler_t::replace;
    // An indent of -1 gives one compact line. The replace handler substitutes invalid UTF-8 where
    // dump would otherwise throw.
    return prettyPrint ? root.dump(2, ' ', false, replace) : root.dump(-1, ' ', false, replace);
}
