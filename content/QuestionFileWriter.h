#pragma once
#include <string>
#include <vector>

#include "content/Level.h"

// Writes questions as the unscrambled text of a question file: a compact JSON
// array of objects with "id", "intensity", "type", "question", "image" and
// "options" (and "fact" when the question has one), the type as "text",
// "image" or "emoji".
class QuestionFileWriter {
public:
    static std::string Write(const std::vector<Level>& levels);

    static const char* TypeText(Level::DataType type);
};
