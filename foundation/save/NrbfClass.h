#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// One serialised class object as the save file holds it: the class and
// library names and the members in stream order. A member is a 32-bit signed
// integer or a text, which may be absent (null).
struct NrbfClass {
    using Text = std::optional<std::string>;
    using Value = std::variant<std::int32_t, Text>;

    struct Member {
        std::string Name;
        Value Content;
    };

    std::string ClassName;
    std::string LibraryName;
    std::vector<Member> Members;
};
