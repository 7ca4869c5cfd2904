/*
 * Parses category lists and filters them by Key before anything builds a path from them. Damaged
 * JSON costs the whole list, while an unusable Key costs only its own entry. Callers must tell no
 * list (nullopt) from a valid list that is empty.
 */
#include "content/CategoryListReader.h"

#include "foundation/log/Debug.h"
#include "foundation/util/JsonHelper.h"

bool CategoryListReader::IsPlainFileName(const std::string& key) {
    if (key.empty() || key == "." || key == "..") return false;
    // The explicit length 3 is needed because the set contains a NUL; without it the string would
    // end there and NUL would go unchecked. A Key such as "a/b" fails here.
    return key.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::vector<CategoryData> CategoryListReader::WithSafeKeys(std::vector<CategoryData> categories) {
    std::vector<CategoryData> kept;
    kept.reserve(categories.size());
    for (auto& category : categories) {
        if (IsPlainFileName(category.Key)) {
            kept.push_back(std::move(category));
        } else {
            Debug::LogError("Category list entry " + std::to_string(category.Index) +
                            " is left out: its Key is not a plain file name");
        }
    }
    return kept;
}

std::optional<std::vector<CategoryData>> CategoryListReader::ReadLocal(const std::string& text) {
    auto categories = JsonHelper::FromJson<CategoryData>(text);
    if (!categories) return std::nullopt;
    return WithSafeKeys(std::move(*categories));
}

std::optional<std::vector<CategoryData>> CategoryListReader::ReadRemote(const std::string& text) {
    auto root = nlohmann::ordered_json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        Debug::LogError("The remote category list is not valid JSON");
        return std::nullopt;
    }
    auto data = root.is_object() ? root.find("data") : root.end();
    // The tests run in this order so that data is dereferenced only once it is known to point at a
    // member.
    if (!root.is_object() || data == root.end() || !data->is_array()) {
        Debug::LogError("The remote category list has no \"data\" array");
        return std::nullopt;
    }
    std::vector<CategoryData> categories;
    categories.reserve(data->size());
    try {
        // get calls from_json, which throws on a wrong type; one damaged entry among ten gives up
        // all ten.
        for (const auto& element : *data) categories.push_back(element.get<CategoryData>());
    } catch (const nlohmann::ordered_json::exception& error) {
        Debug::LogError(std::string("The remote category list has a damaged entry: ") + error.what());
        return std::nullopt;
    }
    return WithSafeKeys(std::move(categories));
}
