#pragma once
#include <string>
#include <string_view>

#include "foundation/save/GameData.h"

// The save file's content: a GameData record as an MS-NRBF class object
// named "GameData" with the ten fields in declaration order.
class GameDataFile {
public:
    // The library (assembly) name written into the stream.
    static constexpr const char* LibraryName =
        "Quorvix, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    static std::string Encode(const GameData& data);

    // Decodes a save file. Members are matched by name, as .NET does; the
    // class must be "GameData" and hold each field once with its type.
    // False, with `error` filled, for anything else.
    static bool Decode(std::string_view bytes, GameData& data, std::string& error);
};
