#pragma once
#include <nlohmann/json.hpp>

#include "foundation/save/GameData.h"

// The player record as one JSON object with the ten fields in declaration
// order (integers as numbers, texts as strings, an absent text as null).
class GameDataJson {
public:
    static nlohmann::ordered_json ToJson(const GameData& data);
};
