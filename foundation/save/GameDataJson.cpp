/*
 * Builds the JSON object by walking the GameDataFields table, so its keys and their order follow
 * that table.
 */
#include "foundation/save/GameDataJson.h"

#include "foundation/save/GameDataFields.h"

nlohmann::ordered_json GameDataJson::ToJson(const GameData& data) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const GameDataField& field : GameDataFields()) {
        if (auto integer = std::get_if<GameDataField::IntegerField>(&field.Member)) {
            // The inner star dereferences the get_if pointer; the resulting member pointer is then
            // applied to data.
            object[field.Name] = data.**integer;
        } else {
            const auto& text = data.*std::get<GameDataField::TextField>(field.Member);
            object[field.Name] = text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json();
        }
    }
    return object;
}
