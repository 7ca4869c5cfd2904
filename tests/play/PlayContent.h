#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/CategoryData.h"
#include "content/Level.h"
#include "content/QuestionFileWriter.h"
#include "foundation/session/Constants.h"
#include "play/LevelManager.h"

// Content for runs of the real game in tests: categories of made-up
// questions written into the data folder as the game reads them.
namespace PlayContent {

// Text questions "<prefix>_<n>" whose first option is the answer; the
// intensities cycle through `intensities`.
inline std::vector<Level> TextQuestions(const std::string& prefix, int count, std::vector<int> intensities = {1}) {
    std::vector<Level> questions;
    for (int i = 0; i < count; ++i) {
        Level level;
        level.Id = prefix + "_" + std::to_string(i);
        level.Intensity = intensities[i % intensities.size()];
        level.Question = "Question " + std::to_string(i) + " of " + prefix + "?";
        level.Options = {"Right " + std::to_string(i), "Wrong A", "Wrong B", "Wrong C"};
        questions.push_back(level);
    }
    return questions;
}

// Writes `questions` as the question file of category `key` (scrambled
// with the settings' key byte) and gives the category's record.
inline CategoryData WriteCategory(const std::string& key, const std::vector<Level>& questions) {
    const std::string text = QuestionFileWriter::Write(questions);
    const std::vector<uint8_t> plain(text.begin(), text.end());
    const auto scrambled = LevelManager::EncryptDecrypt(plain, *LevelManager::QuestionKeyByte());
    const std::filesystem::path folder = std::filesystem::path(Constants::CategoryRemoteAssetPath()) / key;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "level.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(scrambled.data()), static_cast<std::streamsize>(scrambled.size()));
    CategoryData category;
    category.Name = key;
    category.Key = key;
    category.DisplayName = "Category " + key;
    return category;
}

}  // namespace PlayContent
