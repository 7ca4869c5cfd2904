/*
 * Reads and writes event logo layouts as JSON and looks them up by category index; nlohmann's
 * library finds to_json and from_json by their signatures.
 */
#include "content/EventBgImageData.h"

#include "content/JsonMember.h"
#include "foundation/util/JsonHelper.h"

std::optional<std::vector<EventBgImageData>> EventBgImageData::ReadList(const std::string& text) {
    return JsonHelper::FromJson<EventBgImageData>(text);
}

// Returns a copy, so the result stays valid after the list is gone; with duplicate indexes the
// earlier entry wins.
std::optional<EventBgImageData> EventBgImageData::Find(const std::vector<EventBgImageData>& layouts, int32_t index) {
    for (const auto& layout : layouts)
        if (layout.Index == index) return layout;
    return std::nullopt;
}

void to_json(nlohmann::ordered_json& json, const EventBgImageData& layout) {
    json = nlohmann::ordered_json{
        {"Index", layout.Index}, {"FitToScreen", layout.FitToScreen}, {"SizeX", layout.SizeX},
        {"SizeY", layout.SizeY}, {"PosX", layout.PosX},               {"PosY", layout.PosY},
    };
}

void from_json(const nlohmann::ordered_json& json, EventBgImageData& layout) {
    // Rejects an entry such as a number or an array before its members are read, using the
    // library's own exception type so that handlers for JSON errors also catch it.
    if (!json.is_object())
        throw nlohmann::ordered_json::type_error::create(302, "an event logo layout is not an object", &json);
    layout.Index = JsonMember::Int32(json, "Index");
    layout.FitToScreen = JsonMember::Bool(json, "FitToScreen");
    layout.SizeX = JsonMember::Float(json, "SizeX");
    layout.SizeY = JsonMember::Float(json, "SizeY");
    layout.PosX = JsonMember::Float(json, "PosX");
    layout.PosY = JsonMember::Float(json, "PosY");
}
