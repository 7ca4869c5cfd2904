#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

// Reads one member of a JSON object for the content records: a member that is
// missing (or null) reads as 0, empty text or false; a member of the wrong
// type, or a number outside the 32-bit range, raises nlohmann's type_error
// naming the member, so a damaged record is reported instead of guessed at.
class JsonMember {
public:
    static int32_t Int32(const nlohmann::ordered_json& object, const char* name);
    static bool Bool(const nlohmann::ordered_json& object, const char* name);
    static std::string Text(const nlohmann::ordered_json& object, const char* name);
    // Any finite number that fits a float.
    static float Float(const nlohmann::ordered_json& object, const char* name);

    // The member, or nullptr when it is missing or null.
    static const nlohmann::ordered_json* Find(const nlohmann::ordered_json& object, const char* name);

    // Raises the type_error for a member that is not of the expected kind.
    [[noreturn]] static void Fail(const nlohmann::ordered_json& value, const char* name, const char* expected);
};
