/*
 * Gives typed access to the members of a JSON object. Each typed reader looks the member up with
 * Find, returns a zero value when that gives nullptr, checks the stored kind and range, and calls
 * Fail on a mismatch. Fail throws, so a reader never returns a value that did not pass its checks.
 */
#include "content/JsonMember.h"

#include <cmath>
#include <limits>

const nlohmann::ordered_json* JsonMember::Find(const nlohmann::ordered_json& object, const char* name) {
    auto member = object.find(name);
    // An explicit null counts as missing. The returned pointer refers into `object`, so it is
    // valid only while that object lives unchanged.
    if (member == object.end() || member->is_null()) return nullptr;
    return &*member;
}

void JsonMember::Fail(const nlohmann::ordered_json& value, const char* name, const char* expected) {
    // Throwing the library's own exception type lets one catch of nlohmann's base exception cover
    // both these errors and the library's.
    throw nlohmann::ordered_json::type_error::create(
        302, std::string("member \"") + name + "\" is not " + expected, &value);
}

int32_t JsonMember::Int32(const nlohmann::ordered_json& object, const char* name) {
    const auto* value = Find(object, name);
    if (!value) return 0;
    constexpr auto lowest = std::numeric_limits<int32_t>::min();
    constexpr auto highest = std::numeric_limits<int32_t>::max();
    // Unsigned values must be tested first, because is_number_integer is true for them as well.
    // Read as int64_t, 18446744073709551615 would turn into -1 and pass the range check.
    if (value->is_number_unsigned()) {
        const auto number = value->get<uint64_t>();
        if (number > uint64_t(highest)) Fail(*value, name, "a 32-bit integer");
        return static_cast<int32_t>(number);
    }
    if (value->is_number_integer()) {
        const auto number = value->get<int64_t>();
        if (number < lowest || number > highest) Fail(*value, name, "a 32-bit integer");
        return static_cast<int32_t>(number);
    }
    if (value->is_number_float()) {
        // A whole number written with a fraction part ("3.0") is accepted.
        const double number = std::trunc(value->get<double>());
        // The check runs on the double, before the cast, because converting a double outside the
        // target range is undefined. The fraction is already cut off, so 2147483647.5 still fits.
        if (!std::isfinite(number) || number < double(lowest) || number > double(highest))
            Fail(*value, name, "a 32-bit integer");
        return static_cast<int32_t>(number);
    }
    Fail(*value, name, "a number");
}

bool JsonMember::Bool(const nlohmann::ordered_json& object, const char* name) {
    const auto* value = Find(object, name);
    if (!value) return false;
    if (!value->is_boolean()) Fail(*value, name, "true or false");
    return value->get<bool>();
}

std::string JsonMember::Text(const nlohmann::ordered_json& object, const char* name) {
    const auto* value = Find(object, name);
    if (!value) return "";
    if (!value->is_string()) Fail(*value, name, "text");
    return value->get<std::string>();
}

float JsonMember::Float(const nlohmann::ordered_json& object, const char* name) {
    const auto* value = Find(object, name);
    if (!value) return 0.0f;
    if (!value->is_number()) Fail(*value, name, "a number");
    const double number = value->get<double>();
    // A double such as 1e39 is finite but beyond the largest float, so it is refused before the
    // cast.
    if (!std::isfinite(number) || std::fabs(number) > double(std::numeric_limits<float>::max()))
        Fail(*value, name, "a number that fits a float");
    return static_cast<float>(number);
}
