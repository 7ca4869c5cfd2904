#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "content/CategoryData.h"
#include "content/Level.h"
#include "play/PlayedIdsOfMode.h"
#include "shell/GameType.h"

class QuestionCache;

// Holder of the categories' question lists and of the running play. This
// part reads question files: their scrambling, reading and presence check.
class LevelManager {
public:
    // The category played in ordinary mode (none in event mode).
    std::optional<CategoryData> CurrentCategory;
    // The event category played in event mode (none in ordinary mode).
    std::optional<CategoryData> CurrentPuzzleEvent;
    // The running timed event's category name; empty when no event runs.
    std::string ActiveEventCategoryName;
    // The five questions of the running level, in play order.
    std::vector<Level> CurrentPuzzleList;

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

    // --- question selection ---
    // Starts with no category, an empty candidate list and the run's shared
    // question cache.
    LevelManager();

    // Questions of one level.
    static constexpr int LevelLength = 5;

    // The name of the category being played, for analytics: the ordinary
    // category's display name, else the event category's, else "NO_CATEGORY".
    std::string PlayingCategoryName() const;
    // Unplayed questions of the category being played, in the running mode
    // (GameManager's CurrentGameType); hard-mode filtering is not applied.
    int CurrentCategoryPuzzleRemainCount() const;
    // The ids of the running level's questions, in play order.
    std::vector<std::string> CurrentCategoryPuzzleListUniqueIds() const;
    // The sum of the running level's question intensities.
    int CurrentPuzzlesDifficultySum() const;

    // Reads the category's question file into the cache unless it is there;
    // a missing or unreadable file leaves no entry, so a later call retries.
    void LoadLevelsFromJson(const CategoryData& category);
    // Every question id of the category in file order (loading it first).
    std::vector<std::string> GetAllLevelIds(const CategoryData& category);

    // Draws the running level: the candidates of `categoryName` in `gameType`,
    // then five of them by intensity into CurrentPuzzleList.
    void GenerateRandomPuzzleList(const std::string& categoryName, GameType gameType);
    // Rebuilds the candidate list: the cached questions of `categoryName`
    // whose ids are not among the played ids of `gameType` nor reported by
    // the player (QuestionFlags), in file order.
    void LoadUniquePuzzleList(const std::string& categoryName, GameType gameType);
    // The weighted draw of up to `length` questions from `list`, easiest
    // first. With `skipCurrentPuzzle`, questions now in CurrentPuzzleList
    // (compared by id) are never drawn. The result is shorter than `length`
    // only when `list` runs out of questions.
    std::vector<Level> IntensityRandomLevels(const std::vector<Level>& list, int length, bool skipCurrentPuzzle) const;
    // The re-roll hint: replaces question `index` of the running level with
    // another candidate that is not in the level now. `categoryName` is not
    // needed (the candidates are those of the level start). Without such a
    // candidate the question stays and an error is logged.
    void ReFillSpecificIndex(int index, const std::string& categoryName);

    // Cached questions of the category; 0 when not cached.
    int PuzzleTotalCount(const std::string& categoryName) const;
    // Cached questions of the category not played in `gameType` and not
    // reported by the player; with `hardMode`, questions of intensity 1 and 2
    // are not counted.
    int PuzzleRemainCount(const std::string& categoryName, GameType gameType, bool hardMode) const;

    // Whether the draw uses the hard profile: hard mode unlocked in the
    // player record and switched on by the player.
    bool UsesHardProfile() const;

    // The candidates of the running level (kept for the re-roll hint).
    const std::vector<Level>& CandidateList() const { return _currentUpdatedLevelList; }

private:
    // Reads and unscrambles the file into UTF-8 text; false with `error`
    // filled on any failure.
    static bool ReadQuestionText(const CategoryData& category, std::string& text, std::string& error);

    // The played ids of a mode as a set, from the player record.
    const PlayedIdSet& PlayedIds(GameType gameType) const;

    // The loaded question files by category Name, shared with the category manager.
    QuestionCache& _categoryPuzzles;
    std::vector<Level> _currentUpdatedLevelList;
    mutable PlayedIdsOfMode playedDefault_{GameType::DEFAULT};
    mutable PlayedIdsOfMode playedEvent_{GameType::EVENT};
};
