#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "foundation/save/GameData.h"

// The fields of GameData in declaration order, by the name they are saved
// under: the one table the save file, the save tool and the tests share.
struct GameDataField {
    using IntegerField = std::int32_t GameData::*;
    using TextField = std::optional<std::string> GameData::*;

    const char* Name;
    std::variant<IntegerField, TextField> Member;
};

inline const std::array<GameDataField, 10>& GameDataFields() {
    static const std::array<GameDataField, 10> fields{{
        {"Level", &GameData::Level},
        {"EventLevel", &GameData::EventLevel},
        {"BadgeIndex", &GameData::BadgeIndex},
        {"Coin", &GameData::Coin},
        {"Gem", &GameData::Gem},
        {"HardMode", &GameData::HardMode},
        {"PlayedGameIds", &GameData::PlayedGameIds},
        {"EventGameIds", &GameData::EventGameIds},
        {"TimeStamp", &GameData::TimeStamp},
        {"CategoryIndexes", &GameData::CategoryIndexes},
    }};
    return fields;
}
