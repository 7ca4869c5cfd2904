#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "content/CategoryData.h"
#include "content/Level.h"

// Holder of the categories' question lists and of the running play. This
// part reads question files: their scrambling, reading and presence check.
class LevelManager {
public:
    // A new byte array of the same length whose byte i is data[i] XOR key;
    // the same call scrambles and unscrambles.
    static std::vector<uint8_t> EncryptDecrypt(std::span<const uint8_t> data, uint8_t key);

    // The questions of `category`: content folder + "/" + Key + "/level.json",
    // unscrambled with the question-file key byte, decoded as UTF-8 and
    // parsed. None when the file does not exist, and none with a logged error
    // when it cannot be read, is not UTF-8 or is not a question array.
    static std::optional<std::vector<Level>> ReadJson(const CategoryData& category);

    // Whether the category's level.json exists and can be read, unscrambled
    // and decoded as UTF-8 (the JSON is not parsed); a failure is logged.
    static bool IsValid(const CategoryData& category);

    // Unscrambles question-file bytes and parses them (ReadJson without the file).
    static std::optional<std::vector<Level>> ParseQuestionBytes(std::span<const uint8_t> scrambled, uint8_t key);

    // The question-file key byte from the settings ("QuestionKeyByte"); none,
    // with a logged error, when the setting is not a number from 0 to 255.
    static std::optional<uint8_t> QuestionKeyByte();

    // The path of a category's question file.
    static std::string LevelFilePath(const CategoryData& category);

private:
    // Reads and unscrambles the file into UTF-8 text; false with `error`
    // filled on any failure.
    static bool ReadQuestionText(const CategoryData& category, std::string& text, std::string& error);
};
