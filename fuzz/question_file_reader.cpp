// Fuzzes the question-file reader: the first input byte is the key byte, the
// rest the scrambled file. Questions that were read (with their facts) must
// survive being written and read again unchanged.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "content/QuestionFileParser.h"
#include "content/QuestionFileWriter.h"
#include "foundation/log/Debug.h"
#include "play/LevelManager.h"

namespace {
bool Same(const Level& a, const Level& b) {
    return a.Id == b.Id && a.Intensity == b.Intensity && a.Type == b.Type && a.Images == b.Images &&
           a.Question == b.Question && a.Options == b.Options && a.Fact == b.Fact;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Debug::Active = false;  // damaged files and dropped questions are logged
    if (size == 0) return 0;
    const auto levels = LevelManager::ParseQuestionBytes(std::span(data + 1, size - 1), data[0]);
    if (!levels) return 0;
    const auto again = QuestionFileParser::Parse(QuestionFileWriter::Write(*levels));
    if (!again || again->size() != levels->size()) std::abort();
    for (size_t i = 0; i < levels->size(); ++i)
        if (!Same((*levels)[i], (*again)[i])) std::abort();
    return 0;
}
