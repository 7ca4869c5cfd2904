#pragma once
#include <cstdint>
#include <filesystem>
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

    // The largest save file read: a real record is a few hundred bytes, so a
    // larger file is damage (or a device such as /dev/zero), never loaded.
    static constexpr uint64_t MaxFileBytes = uint64_t(64) << 20;

    // Reads the bytes of a save file: a regular file of at most MaxFileBytes.
    // False with `error` saying why otherwise.
    static bool ReadBytes(const std::filesystem::path& path, std::string& bytes, std::string& error);

    static std::string Encode(const GameData& data);

    // Decodes a save file. Members are matched by name, as .NET does; the
    // class must be "GameData" and hold each field once with its type.
    // False, with `error` filled, for anything else.
    static bool Decode(std::string_view bytes, GameData& data, std::string& error);
};
