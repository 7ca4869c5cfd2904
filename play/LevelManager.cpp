/*
 * Locates a category's question file, undoes its XOR scrambling and hands the text to the question
 * parser. ReadJson and IsValid stop quietly when the file does not exist, then go through
 * ReadQuestionText, which gets the key byte before it touches the disk and passes a failure back
 * as a string for the caller to log. ParseQuestionBytes takes the same route for bytes already in
 * memory, with the key supplied by its caller.
 */
#include "play/LevelManager.h"

#include <filesystem>

#include "content/FileBytes.h"
#include "content/QuestionFileParser.h"
#include "engine/files/Settings.h"
#include "foundation/log/Debug.h"
#include "foundation/save/Utf8.h"
#include "foundation/session/Constants.h"

// XOR with one byte is its own inverse: under key 0x5A, 0x41 becomes 0x1B, and 0x1B becomes 0x41
// again. Empty input gives an empty result.
std::vector<uint8_t> LevelManager::EncryptDecrypt(std::span<const uint8_t> data, uint8_t key) {
    std::vector<uint8_t> result(data.size());
    for (size_t i = 0; i < data.size(); ++i) result[i] = static_cast<uint8_t>(data[i] ^ key);
    return result;
}

std::string LevelManager::LevelFilePath(const CategoryData& category) {
    return Constants::CategoryRemoteAssetPath() + "/" + category.Key + "/level.json";
}

std::optional<uint8_t> LevelManager::QuestionKeyByte() {
    // The default of -1 lies outside the byte range, so an absent setting fails the same check as
    // a bad number. The range is tested on the wide type because a cast first would turn 256 into
    // 0.
    const long long key = Engine::Settings::Instance().Integer("QuestionKeyByte", -1);
    if (key < 0 || key > 255) {
        Debug::LogError("The setting QuestionKeyByte is missing or not a number from 0 to 255");
        return std::nullopt;
    }
    return static_cast<uint8_t>(key);
}

bool LevelManager::ReadQuestionText(const CategoryData& category, std::string& text, std::string& error) {
    const auto key = QuestionKeyByte();
    if (!key) {
        error = "no question-file key byte";
        return false;
    }
    std::vector<uint8_t> scrambled;
    if (!FileBytes::Read(LevelFilePath(category), scrambled, error)) return false;
    const auto plain = EncryptDecrypt(scrambled, *key);
    text.assign(plain.begin(), plain.end());
    if (!Utf8::IsValid(text)) {
        error = "The question file of " + category.Key + " does not unscramble to UTF-8 text";
        return false;
    }
    return true;
}

std::optional<std::vector<Level>> LevelManager::ParseQuestionBytes(std::span<const uint8_t> scrambled, uint8_t key) {
    const auto plain = EncryptDecrypt(scrambled, key);
    // The view borrows the bytes of `plain`, so `plain` has to stay alive until the parse returns.
    const std::string_view text(reinterpret_cast<const char*>(plain.data()), plain.size());
    if (!Utf8::IsValid(text)) {
        Debug::LogError("The question file does not unscramble to UTF-8 text");
        return std::nullopt;
    }
    return QuestionFileParser::Parse(text);
}

std::optional<std::vector<Level>> LevelManager::ReadJson(const CategoryData& category) {
    std::error_code ec;
    // This overload reports a file system error as false instead of throwing, so such an error
    // ends here like a missing file, without a log entry.
    if (!std::filesystem::exists(LevelFilePath(category), ec)) return std::nullopt;
    std::string text, error;
    if (!ReadQuestionText(category, text, error)) {
        Debug::LogError(error);
        return std::nullopt;
    }
    auto levels = QuestionFileParser::Parse(text);
    if (!levels) Debug::LogError("The questions of " + category.Key + " cannot be read");
    return levels;
}

bool LevelManager::IsValid(const CategoryData& category) {
    // A missing file is content not yet on the device, not a failure.
    std::error_code ec;
    if (!std::filesystem::exists(LevelFilePath(category), ec)) return false;
    std::string text, error;
    if (!ReadQuestionText(category, text, error)) {
        Debug::LogError(error);
        return false;
    }
    return true;
}
