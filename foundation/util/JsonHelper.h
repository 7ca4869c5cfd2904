#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

// Converts whole arrays to and from JSON text through a wrapper object whose
// one member "Items" holds the array: {"Items":[...]}. Elements convert with
// their to_json/from_json functions for nlohmann::ordered_json, so fields are
// written in declaration order.
class JsonHelper {
public:
    template <typename T>
    struct Wrapper {
        std::vector<T> Items;
    };

    // The Items array of `json`; nothing (with a logged error) when the text
    // is not JSON, has no "Items" array, or an element does not convert.
    template <typename T>
    static std::optional<std::vector<T>> FromJson(const std::string& json) {
        std::string why;
        auto root = Engine::JsonText::Parse<nlohmann::ordered_json>(json, why);
        if (root.is_discarded()) {
            Engine::Log::Error("JSON array text cannot be read: " + why);
            return std::nullopt;
        }
        auto items = root.is_object() ? root.find("Items") : root.end();
        if (!root.is_object() || items == root.end() || !items->is_array()) {
            Engine::Log::Error("JSON array text has no \"Items\" array");
            return std::nullopt;
        }
        try {
            Wrapper<T> wrapper;
            wrapper.Items = items->template get<std::vector<T>>();
            return std::move(wrapper.Items);
        } catch (const nlohmann::ordered_json::exception& error) {
            Engine::Log::Error(std::string("JSON array element does not convert: ") + error.what());
            return std::nullopt;
        }
    }

    // The compact JSON text of a wrapper holding `array`, or indented for
    // reading when `prettyPrint` is true.
    template <typename T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        Wrapper<T> wrapper{array};
        nlohmann::ordered_json root = nlohmann::ordered_json::object();
        root["Items"] = nlohmann::ordered_json::array();
        for (const T& item : wrapper.Items) root["Items"].push_back(item);
        // Text that is not valid UTF-8 is written with replacement characters
        // rather than failing the whole conversion.
        constexpr auto replace = nlohmann::ordered_json::error_handler_t::replace;
        return prettyPrint ? root.dump(4, ' ', false, replace) : root.dump(-1, ' ', false, replace);
    }
};
