#pragma once
#include <string>
#include <string_view>

// Lower-casing of UTF-8 text for answer comparison. Letters outside ASCII
// (É, Ö, Ж, Σ...) are lowered too, through the C library's Unicode tables;
// bytes that are not well-formed UTF-8 are kept as they are.
class TextCase {
public:
    static std::string Lower(std::string_view text);
};
