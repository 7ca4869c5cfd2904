/*
 * Converts a player record to and from the bytes of a save file, with the shared field table
 * driving both directions. Encode walks the table to build a class object for the writer. Decode
 * lets the reader parse the bytes, then checks the class name and each member against the table.
 * It fills a separate record and hands it over only after the last check, so a refused file leaves
 * the caller's data as it was.
 */
#include "foundation/save/GameDataFile.h"

#include <set>

#include "engine/files/RegularFile.h"

#include "foundation/save/GameDataFields.h"
#include "foundation/save/NrbfReader.h"
#include "foundation/save/NrbfWriter.h"

bool GameDataFile::ReadBytes(const std::filesystem::path& path, std::string& bytes, std::string& error) {
    return Engine::RegularFile::Read(path, MaxFileBytes, bytes, error) == Engine::RegularFile::Status::Read;
}

std::string GameDataFile::Encode(const GameData& data) {
    NrbfClass object;
    object.ClassName = "GameData";
    object.LibraryName = LibraryName;
    object.Members.reserve(GameDataFields().size());
    for (const GameDataField& field : GameDataFields()) {
        // The visitor is compiled for both member kinds, so integers and texts go through the same
        // line; table order becomes the order in the stream.
        std::visit([&](auto member) { object.Members.push_back({field.Name, data.*member}); },
                   field.Member);
    }
    return NrbfWriter::WriteClass(object);
}

bool GameDataFile::Decode(std::string_view bytes, GameData& data, std::string& error) {
    NrbfClass object;
    if (!NrbfReader::ReadClass(bytes, object, error)) return false;
    if (object.ClassName != "GameData") {
        error = "the file holds a " + object.ClassName + " object, not a GameData record";
        return false;
    }
    GameData decoded;
    std::set<std::string> seen;
    for (const NrbfClass::Member& member : object.Members) {
        const GameDataField* field = nullptr;
        for (const GameDataField& candidate : GameDataFields())
            if (member.Name == candidate.Name) field = &candidate;
        if (!field) {
            error = "GameData has no field " + member.Name;
            return false;
        }
        if (!seen.insert(member.Name).second) {
            error = "field " + member.Name + " appears twice";
            return false;
        }
        bool typeMatches = std::visit(
            [&](auto target) {
                using Field = std::remove_reference_t<decltype(decoded.*target)>;
                // The stored type must match exactly, with no conversion. An absent text still
                // passes, because the text type is itself an optional.
                auto value = std::get_if<Field>(&member.Content);
                if (value) decoded.*target = *value;
                return value != nullptr;
            },
            field->Member);
        if (!typeMatches) {
            error = "field " + member.Name + " has the wrong type";
            return false;
        }
    }
    // Unknown and repeated names were refused above, so an equal count proves that each field was
    // present. If several are missing, the error names the last one in table order.
    if (seen.size() != GameDataFields().size()) {
        for (const GameDataField& field : GameDataFields())
            if (!seen.count(field.Name)) error = "field " + std::string(field.Name) + " is missing";
        return false;
    }
    data = std::move(decoded);
    return true;
}
