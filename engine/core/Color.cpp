/*
 * Parses hex colour text by folding its digits into one 32-bit number, then splitting that into
 * bytes scaled to 0–1.
 */
#include "engine/core/Color.h"

#include <cctype>

namespace Engine {

std::optional<Color> Color::FromHex(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    uint32_t value = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else return std::nullopt;
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    // Six digits leave red in bits 16–23; eight move it to bits 24–31 with alpha lowest, so
    // "#FF000080" gives red 1 and alpha 128/255.
    if (text.size() == 7) return FromRgb(value);
    return Color(((value >> 24) & 0xFF) / 255.0f, ((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f,
                 (value & 0xFF) / 255.0f);
}

}  // namespace Engine
