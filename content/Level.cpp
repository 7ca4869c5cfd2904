/*
 * Shuffles a copy of a question's options and judges an answer by its text against the first
 * option, so no shuffled position has to be tracked.
 */
#include "content/Level.h"

#include "content/TextCase.h"
#include "foundation/util/Utills.h"

std::array<std::string, 4> Level::RandomOptions() const {
    std::array<std::string, 4> shuffled = Options;
    Utills::Randomize(shuffled);
    return shuffled;
}

bool Level::IsCorrectOption(const std::string& answer) const {
    return TextCase::Lower(answer) == TextCase::Lower(Options[0]);
}

Level::DataType Level::TypeFromText(const std::string& text) {
    if (text == "image") return DataType::IMAGE;
    if (text == "emoji") return DataType::EMOJI;
    return DataType::TEXT;
}
