#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One question of a category's question file: its id, difficulty, kind,
// pictures, text and four answer options, the first of which is correct,
// and an optional fact about the answer (empty when it has none).
class Level {
public:
    // The kind of question: plain text, one picture, or a row of emoji pictures.
    enum class DataType { TEXT = 0, IMAGE = 1, EMOJI = 2 };

    std::string Id;
    int32_t Intensity = 0;
    DataType Type = DataType::TEXT;
    std::vector<std::string> Images;
    std::string Question;
    std::array<std::string, 4> Options;
    std::string Fact;

    // A new array with the four options in shuffled order; Options itself
    // keeps its order, so Options[0] stays the correct answer.
    std::array<std::string, 4> RandomOptions() const;

    // Whether `answer` is the correct option, compared in lower case.
    bool IsCorrectOption(const std::string& answer) const;

    // The kind named by a question file's "type" text: exactly "image" or
    // "emoji", anything else is a text question.
    static DataType TypeFromText(const std::string& text);
};
