#pragma once
#include <string>
#include <string_view>

// UTF-8 checks for the save file, whose texts are UTF-8 by format.
class Utf8 {
public:
    // Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or
    // code points above U+10FFFF).
    static bool IsValid(std::string_view text);

    // `text` with every byte that starts no well-formed sequence replaced by
    // U+FFFD, so it can be written where UTF-8 is required.
    static std::string Sanitized(std::string_view text);

private:
    // The length of the well-formed sequence at the start of `text`, or 0.
    static std::size_t SequenceLength(std::string_view text);
};
