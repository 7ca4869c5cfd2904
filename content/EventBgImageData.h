#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The layout of an event's large logo, for the event category whose Index it
// names: fitted to the whole event screen, or placed at a size and position.
class EventBgImageData {
public:
    int32_t Index = 0;
    bool FitToScreen = false;
    float SizeX = 0.0f;
    float SizeY = 0.0f;
    float PosX = 0.0f;
    float PosY = 0.0f;

    // Reads the layout list ({"Items":[...]}); no list, with a logged error,
    // when the text is damaged.
    static std::optional<std::vector<EventBgImageData>> ReadList(const std::string& text);

    // The first layout for the category `index`, or nothing.
    static std::optional<EventBgImageData> Find(const std::vector<EventBgImageData>& layouts, int32_t index);

    bool operator==(const EventBgImageData&) const = default;
};

void to_json(nlohmann::ordered_json& json, const EventBgImageData& layout);
void from_json(const nlohmann::ordered_json& json, EventBgImageData& layout);
