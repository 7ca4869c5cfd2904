#pragma once
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Raised inside the save-file reader when the bytes break the format; the
// reader turns it into an error message.
class NrbfFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A bounds-checked little-endian cursor over the bytes of a save file.
class NrbfInput {
public:
    explicit NrbfInput(std::string_view bytes) : bytes(bytes) {}

    std::uint8_t ReadByte();
    std::int32_t ReadInt32();
    // A length-prefixed string: a 7-bit encoded byte count, then UTF-8 bytes.
    std::string ReadString();

    std::size_t Offset() const { return offset; }
    std::size_t Remaining() const { return bytes.size() - offset; }

private:
    void Need(std::size_t count, const char* what) const;

    std::string_view bytes;
    std::size_t offset = 0;
};
