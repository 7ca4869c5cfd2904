// Fuzzes the reader of the player's question reports: any text either reads
// as a list of reports or is refused; a list that was read must survive
// being written and read again unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "content/QuestionFlags.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto flags = QuestionFlags::Parse(std::string(reinterpret_cast<const char*>(data), size));
    if (!flags) return 0;
    const auto again = QuestionFlags::Parse(QuestionFlags::Write(*flags));
    if (!again || again->size() != flags->size()) std::abort();
    for (size_t i = 0; i < flags->size(); ++i) {
        const auto &a = (*flags)[i], &b = (*again)[i];
        if (a.id != b.id || a.reason != b.reason || a.time != b.time || a.answer != b.answer) std::abort();
    }
    return 0;
}
