/*
 * Turns category list text into CategoryData records, for the local form and for the server's
 * form. Local text goes through JsonHelper; server text is fed to a counting SAX handler that
 * builds a JSON document, whose "data" elements are then converted one by one. Both paths end in
 * WithSafeKeys, so a returned list holds only Keys that are plain file names. No result means the
 * text or an element could not be read, while an empty list is a valid result.
 */
#include "content/CategoryListReader.h"

#include "engine/core/JsonText.h"
#include "foundation/log/Debug.h"
#include "foundation/util/JsonHelper.h"

namespace {

using Json = nlohmann::ordered_json;

// Builds the server's answer as a document, as the plain parser would, but
// stops once the "data" array has `maxEntries` values and one more begins,
// and refuses nesting deeper than JsonText::MaxDepth. The cost of a list
// far longer than the cap is then that of the cap.
class CappedListSax {
public:
    // The false makes the wrapped parser report a syntax error by its return value instead of
    // throwing, so ReadRemote can go by the flags below.
    CappedListSax(Json& root, size_t maxEntries) : dom_(root, false), maxEntries_(maxEntries) {}

    bool null() { return Entry() && dom_.null(); }
    bool boolean(bool value) { return Entry() && dom_.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return Entry() && dom_.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Entry() && dom_.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        return Entry() && dom_.number_float(value, text);
    }
    bool string(Json::string_t& value) { return Entry() && dom_.string(value); }
    bool binary(Json::binary_t& value) { return Entry() && dom_.binary(value); }
    bool start_object(size_t size) { return Entry() && Deeper() && dom_.start_object(size); }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(size_t size) { return Entry() && Deeper() && dom_.start_array(size); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    bool key(Json::string_t& name) {
        // Depth 1 is inside the root object, so a "data" member within a category does not switch
        // the counting on. The next root key switches it off again.
        if (depth_ == 1) inData_ = name == "data";
        return dom_.key(name);
    }
    bool parse_error(size_t position, const std::string& token, const nlohmann::detail::exception& error) {
        failed = true;
        return dom_.parse_error(position, token, error);
    }

    bool failed = false;
    bool tooDeep = false;
    bool overCap = false;

private:
    // A value directly inside the "data" array is one more category.
    bool Entry() {
        // In {"data":[a,b,c]} the root object is depth 1 and the array depth 2, so a, b and c are
        // counted, while their own members at depth 3 are not. With maxEntries_ 2, c brings
        // entries_ to 3, and the false stops the parse before c reaches dom_.
        if (depth_ != 2 || !inData_) return true;
        if (++entries_ <= maxEntries_) return true;
        overCap = true;
        return false;
    }
    bool Deeper() {
        if (++depth_ <= Engine::JsonText::MaxDepth) return true;
        tooDeep = true;
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    size_t maxEntries_;
    size_t entries_ = 0;
    size_t depth_ = 0;
    bool inData_ = false;
};

}  // namespace

bool CategoryListReader::IsPlainFileName(const std::string& key) {
    if (key.empty() || key == "." || key == "..") return false;
    // The explicit length 3 keeps the NUL in the search set; built from the bare literal, the
    // string would end before it.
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

std::optional<std::vector<CategoryData>> CategoryListReader::ReadRemote(const std::string& text, size_t maxEntries,
                                                                        bool* overCap) {
    Json root;
    CappedListSax sax(root, maxEntries);
    // The return value is not used, because reaching the cap also gives false. In that case failed
    // and tooDeep stay false, and root keeps the entries built so far.
    Json::sax_parse(text, &sax);
    if (sax.failed || sax.tooDeep) {
        Debug::LogError(std::string("The remote category list cannot be read: ") +
                        (sax.tooDeep ? "it nests deeper than " + std::to_string(Engine::JsonText::MaxDepth) + " levels"
                                     : "it is not valid JSON"));
        return std::nullopt;
    }
    // Set only once the text has been read, so after the return above the caller's variable is
    // unchanged.
    if (overCap) *overCap = sax.overCap;
    auto data = root.is_object() ? root.find("data") : root.end();
    if (!root.is_object() || data == root.end() || !data->is_array()) {
        Debug::LogError("The remote category list has no \"data\" array");
        return std::nullopt;
    }
    std::vector<CategoryData> categories;
    categories.reserve(data->size());
    try {
        // One element that does not convert drops the whole list, whereas a bad Key costs just its
        // own entry. Such an entry has still used up one of the maxEntries places.
        for (const auto& element : *data) categories.push_back(element.get<CategoryData>());
    } catch (const nlohmann::ordered_json::exception& error) {
        Debug::LogError(std::string("The remote category list has a damaged entry: ") + error.what());
        return std::nullopt;
    }
    return WithSafeKeys(std::move(categories));
}
