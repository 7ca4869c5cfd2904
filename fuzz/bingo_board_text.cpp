// Fuzzes the reader of the stored bingo board with any text, and checks
// that a board it accepts is written and read back unchanged and that its
// own writing of it is read as the same board.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "bingo/BingoBoardText.h"

namespace {
bool Same(const BingoBoardText::Cells& a, const BingoBoardText::Cells& b) {
    for (int k = 0; k < BingoBoardText::CellCount; ++k)
        if (a[k].Index != b[k].Index || a[k].Completed != b[k].Completed || a[k].Selected != b[k].Selected ||
            a[k].ChestOpened != b[k].ChestOpened)
            return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto cells = BingoBoardText::Read(text, &error);
    if (!cells) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const std::string written = BingoBoardText::Write(*cells);
    const auto again = BingoBoardText::Read(written);
    if (!again || !Same(*again, *cells) || BingoBoardText::Write(*again) != written) std::abort();
    return 0;
}
