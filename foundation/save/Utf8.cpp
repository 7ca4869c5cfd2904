/*
 * Walks text one UTF-8 sequence at a time. SequenceLength judges the sequence at the front, and
 * IsValid and Sanitized drop that many bytes and repeat until the text is empty.
 */
#include "foundation/save/Utf8.h"

// The text must not be empty, since byte 0 is read unchecked; both callers test for that first.
std::size_t Utf8::SequenceLength(std::string_view text) {
    // char may be signed, and a byte such as 0xC3 would then be negative and pass as ASCII.
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    // Also refuses a sequence cut off by the end of the text, which keeps the reads below in
    // range.
    if (length == 0 || text.size() < length) return 0;
    // The second byte's range depends on the lead (no overlongs, surrogates
    // or values past U+10FFFF); the others are plain continuation bytes.
    unsigned char low = 0x80, high = 0xBF;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

bool Utf8::IsValid(std::string_view text) {
    while (!text.empty()) {
        // Plain ASCII, by far the most common content, needs no decoding.
        std::size_t ascii = 0;
        while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80) ++ascii;
        text.remove_prefix(ascii);
        if (text.empty()) break;
        std::size_t length = SequenceLength(text);
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string Utf8::Sanitized(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    while (!text.empty()) {
        std::size_t length = SequenceLength(text);
        if (length == 0) {
            clean += "\xEF\xBF\xBD";
            // Only one byte is skipped, so a valid sequence right after a bad byte survives. The
            // surrogate ED A0 80 becomes three replacement characters.
            text.remove_prefix(1);
        } else {
            clean.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return clean;
}
