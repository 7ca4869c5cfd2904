/*
 * Lowers text one code point at a time: DecodeOne reads a UTF-8 sequence, LowerCodePoint maps it,
 * and EncodeOne appends the result. For "É", the bytes C3 89 decode to U+00C9, which maps to
 * U+00E9 and is written as C3 A9. Bytes that do not decode bypass the other two steps.
 */
#include "content/TextCase.h"

#include <cwctype>
#include <locale.h>
#include <wctype.h>

namespace {

// A locale with Unicode character tables, made once; null when the system
// has none, in which case only ASCII letters are lowered.
locale_t UnicodeLocale() {
    // A locale object of its own makes the result independent of the locale the process has set.
    // It is kept for the whole run.
    static locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

// Decodes one well-formed UTF-8 sequence at `at`; returns its length, 0 when
// the bytes there are not one.
size_t DecodeOne(std::string_view text, size_t at, char32_t& codePoint) {
    // Plain char may be signed, so bytes from 0x80 up are converted before they are compared or
    // masked.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length;
    char32_t minimum;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        // `minimum` is the smallest code point that needs this many bytes; the check at the end
        // uses it to refuse overlong forms such as C0 80.
        length = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
    }
    // Also refuses surrogates and values above the Unicode limit, none of which are valid in
    // UTF-8.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
    return length;
}

void EncodeOne(char32_t codePoint, std::string& out) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

char32_t LowerCodePoint(char32_t codePoint) {
    // ASCII is handled without the locale, so it is lowered even when no locale could be made.
    if (codePoint >= 'A' && codePoint <= 'Z') return codePoint + ('a' - 'A');
    if (codePoint < 0x80) return codePoint;
    locale_t locale = UnicodeLocale();
    if (!locale) return codePoint;
    // Each code point maps to exactly one other, without regard to its neighbours.
    return static_cast<char32_t>(towlower_l(static_cast<wint_t>(codePoint), locale));
}

}  // namespace

std::string TextCase::Lower(std::string_view text) {
    std::string lowered;
    lowered.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        char32_t codePoint = 0;
        const size_t length = DecodeOne(text, at, codePoint);
        if (length == 0) {
            // Moving on by a single byte guarantees progress and lets decoding resume at the next
            // valid sequence: FF 41 becomes FF 61.
            lowered += text[at++];
            continue;
        }
        // The lowered letter may take a different number of bytes, so the output is a separate
        // string and `at` advances by the input length.
        EncodeOne(LowerCodePoint(codePoint), lowered);
        at += length;
    }
    return lowered;
}
