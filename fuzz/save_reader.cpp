// libFuzzer target for the save-file reader: any bytes must be either refused
// with a reason or read into a record that writes back to a file reading to
// the same record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/save/GameDataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    GameData record;
    std::string error;
    if (!GameDataFile::Decode(bytes, record, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    GameData again;
    if (!GameDataFile::Decode(GameDataFile::Encode(record), again, error) || !(again == record))
        __builtin_trap();
    return 0;
}
