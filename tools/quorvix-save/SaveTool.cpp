#include "tools/quorvix-save/SaveTool.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/files/PathCheck.h"
#include "engine/storage/AtomicFile.h"
#include "foundation/save/GameDataFields.h"
#include "foundation/save/GameDataFile.h"
#include "foundation/save/GameDataJson.h"

namespace {

// A save file is a few kilobytes; anything far larger is not one.
constexpr std::uintmax_t MaxSaveBytes = 64u << 20;

const GameDataField* FindField(const std::string& name) {
    for (const GameDataField& field : GameDataFields())
        if (name == field.Name) return &field;
    return nullptr;
}

// Succeeds when the whole text is one decimal number in range: "-5" passes, while "+5", " 5" and
// "2147483648" fail. "12x" fails on the end-pointer check, but value already holds 12 by then, so
// callers must discard it on false.
bool ParseInt32(const std::string& text, std::int32_t& value) {
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

void SaveTool::Usage(std::ostream& err) {
    err << "usage: quorvix-save show FILE\n"
           "       quorvix-save write FILE [--FIELD VALUE]... [--absent FIELD]...\n"
           "fields:";
    for (const GameDataField& field : GameDataFields()) err << ' ' << field.Name;
    err << '\n';
}

int SaveTool::Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        Usage(out);
        return 0;
    }
    if (arguments.size() == 2 && arguments[0] == "show") return Show(arguments[1], out, err);
    // With just "write FILE" the option list is empty, and a record of default values is written.
    if (arguments.size() >= 2 && arguments[0] == "write")
        return Write(arguments[1], {arguments.begin() + 2, arguments.end()}, err);
    Usage(err);
    return 2;
}

int SaveTool::Show(const std::string& file, std::ostream& out, std::ostream& err) {
    std::string bytes, error;
    if (!Engine::PathCheck::ReadRegularFile(file, MaxSaveBytes, bytes, error)) {
        err << "quorvix-save: " << error << '\n';
        return 1;
    }
    GameData data;
    if (!GameDataFile::Decode(bytes, data, error)) {
        err << "quorvix-save: " << file << " is not a Quorvix save file: " << error << '\n';
        return 1;
    }
    out << GameDataJson::ToJson(data).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
        << '\n';
    return 0;
}

int SaveTool::Write(const std::string& file, const std::vector<std::string>& options,
                    std::ostream& err) {
    GameData data;
    for (std::size_t i = 0; i < options.size(); i += 2) {
        const std::string& option = options[i];
        if (i + 1 >= options.size() || !option.starts_with("--")) {
            err << "quorvix-save: expected --FIELD VALUE, found \"" << option << "\"\n";
            Usage(err);
            return 2;
        }
        const std::string& value = options[i + 1];
        bool absent = option == "--absent";
        const GameDataField* field = FindField(absent ? value : option.substr(2));
        if (!field) {
            err << "quorvix-save: no field named \"" << (absent ? value : option.substr(2)) << "\"\n";
            Usage(err);
            return 2;
        }
        if (auto integer = std::get_if<GameDataField::IntegerField>(&field->Member)) {
            if (absent) {
                err << "quorvix-save: " << field->Name << " is a number and cannot be absent\n";
                return 2;
            }
            if (!ParseInt32(value, data.**integer)) {
                err << "quorvix-save: " << field->Name << " needs a 32-bit whole number, not \""
                    << value << "\"\n";
                return 2;
            }
        } else {
            auto& text = data.*std::get<GameDataField::TextField>(field->Member);
            if (absent) text.reset();
            else text = value;
        }
    }

    // Only a save file may be replaced: anything else at FILE is kept.
    std::error_code existsError;
    if (std::filesystem::exists(std::filesystem::symlink_status(file, existsError))) {
        std::string bytes, error;
        GameData existing;
        if (!Engine::PathCheck::ReadRegularFile(file, MaxSaveBytes, bytes, error)) {
            err << "quorvix-save: " << error << "; it is left as it is\n";
            return 1;
        }
        if (!GameDataFile::Decode(bytes, existing, error)) {
            err << "quorvix-save: " << file
                << " exists and is not a Quorvix save file; it is left as it is\n";
            return 1;
        }
    }
    std::string error;
    if (!Engine::AtomicFile::Write(file, GameDataFile::Encode(data), error)) {
        err << "quorvix-save: cannot write " << file << ": " << error << '\n';
        return 1;
    }
    return 0;
}
