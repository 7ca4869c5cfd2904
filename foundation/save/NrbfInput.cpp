/*
 * Each read checks that enough bytes remain before it moves the offset, and throws NrbfFormatError
 * with a byte position when the input breaks the format.
 */
#include "foundation/save/NrbfInput.h"

#include "foundation/save/Utf8.h"

void NrbfInput::Need(std::size_t count, const char* what) const {
    if (Remaining() < count)
        throw NrbfFormatError(std::string("file ends inside ") + what + " at byte " +
                              std::to_string(offset));
}

std::uint8_t NrbfInput::ReadByte() {
    Need(1, "a record");
    return static_cast<std::uint8_t>(bytes[offset++]);
}

std::int32_t NrbfInput::ReadInt32() {
    Need(4, "a 32-bit value");
    std::uint32_t value = 0;
    // The lowest byte comes first: 2C 01 00 00 gives 300. Assembling in an unsigned value keeps
    // the shift into the top bit well defined.
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[offset + i])) << (8 * i);
    offset += 4;
    return static_cast<std::int32_t>(value);
}

std::string NrbfInput::ReadString() {
    std::size_t start = offset;
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        if (shift == 35) throw NrbfFormatError("string length at byte " + std::to_string(start) +
                                               " is longer than five bytes");
        std::uint8_t part = ReadByte();
        // The fifth byte supplies bits 28 and up, so a limit of 7 keeps the length within 31 bits.
        if (shift == 28 && part > 0x07)
            throw NrbfFormatError("string length at byte " + std::to_string(start) +
                                  " is out of range");
        // The bytes AC 02 give 44 + (2 << 7) = 300.
        length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
        if (!(part & 0x80)) break;
    }
    Need(length, "a string");
    std::string text(bytes.substr(offset, length));
    if (!Utf8::IsValid(text))
        throw NrbfFormatError("string at byte " + std::to_string(offset) + " is not valid UTF-8");
    offset += length;
    return text;
}
