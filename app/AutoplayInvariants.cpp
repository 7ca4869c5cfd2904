/*
 * Notices a finished level by a moved level counter and judges it by comparing the played list
 * with a copy kept from before. StartFrom takes the first copies, CheckFrame keeps them current,
 * and LevelFinished compares, moves the copy on and then has CheckSave reread the file.
 * QuestionFinished fills the set that QuestionShown looks in, and the set is emptied when a level
 * ends. CheckFrame handles one counter per call, so if both moved, the event counter is taken up
 * by the next call.
 */
#include "app/AutoplayInvariants.h"

#include "content/Level.h"
#include "content/PlayedIdSet.h"
#include "foundation/save/StorageManager.h"
#include "shell/GameManager.h"

namespace {
const std::string& PlayedText(const GameData& record, GameType mode) {
    // Static because the function returns a reference, which must outlive the call. A list that
    // was never set thus reads as an empty one.
    static const std::string none;
    const auto& field = mode == GameType::EVENT ? record.EventGameIds : record.PlayedGameIds;
    return field ? *field : none;
}

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> ids;
    size_t start = 0;
    // With "12,7" the first pass cuts "12" and sets start to 3, the second cuts "7" and sets start
    // to 5, past the end. Empty pieces are dropped, so an empty text gives no ids.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        if (comma > start) ids.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return ids;
}

int Index(GameType mode) { return mode == GameType::EVENT ? 1 : 0; }
}  // namespace

// Reads the record at once, so the game's StorageManager must already exist.
AutoplayInvariants::AutoplayInvariants(GameManager& game) : game_(game) { StartFrom(); }

void AutoplayInvariants::StartFrom() {
    const GameData& record = game_.StorageManager->GameData;
    finishedThisLevel_.clear();
    level_ = record.Level;
    eventLevel_ = record.EventLevel;
    playedBefore_[0] = PlayedText(record, GameType::DEFAULT);
    playedBefore_[1] = PlayedText(record, GameType::EVENT);
}

std::optional<std::string> AutoplayInvariants::CheckFrame() {
    const GameData& record = game_.StorageManager->GameData;
    if (record.Coin < 0) return "the coin balance fell below zero (" + std::to_string(record.Coin) + ")";
    if (record.Gem < 0) return "the gem balance fell below zero (" + std::to_string(record.Gem) + ")";
    std::optional<std::string> broken;
    if (record.Level != level_) {
        // The new level is stored before the check, so one finished level is judged once, even
        // when it breaks a rule.
        level_ = record.Level;
        broken = LevelFinished(GameType::DEFAULT);
    } else if (record.EventLevel != eventLevel_) {
        eventLevel_ = record.EventLevel;
        broken = LevelFinished(GameType::EVENT);
    } else {
        // A category reset (or an event end) shortens a played list between levels.
        for (GameType mode : {GameType::DEFAULT, GameType::EVENT}) {
            const std::string& now = PlayedText(record, mode);
            // Only a shorter list is taken over. A list that grew before its counter moved must
            // still be measured against the old copy, or the new ids would go uncounted.
            if (now.size() < playedBefore_[Index(mode)].size()) playedBefore_[Index(mode)] = now;
        }
    }
    return broken;
}

std::optional<std::string> AutoplayInvariants::LevelFinished(GameType mode) {
    ++levelsFinished_;
    finishedThisLevel_.clear();
    const std::string& after = PlayedText(game_.StorageManager->GameData, mode);
    std::string& before = playedBefore_[Index(mode)];
    const auto oldIds = Split(before);
    const auto newIds = Split(after);
    const std::unordered_set<std::string> old(oldIds.begin(), oldIds.end());
    std::unordered_set<std::string> added;
    // With 10 old ids and 15 new ones, places 10 to 14 are looked at. An id that was already
    // listed, or that comes twice among the five, leaves added below five and breaks the rule.
    for (size_t i = oldIds.size(); i < newIds.size(); ++i)
        if (!old.count(newIds[i])) added.insert(newIds[i]);
    // Must be worked out before the copy is overwritten on the next line. It fails when earlier
    // ids were removed or reordered.
    const bool prefixKept = after.compare(0, before.size(), before) == 0;
    // The copy moves on even after a failure, so the next level is judged by its own ids.
    before = after;
    if (!prefixKept || newIds.size() != oldIds.size() + 5 || added.size() != 5)
        return "the level added " + std::to_string(added.size()) + " new ids (" +
               std::to_string(static_cast<long>(newIds.size()) - static_cast<long>(oldIds.size())) +
               " ids in all) to the played list instead of exactly five";
    return CheckSave();
}

std::optional<std::string> AutoplayInvariants::QuestionShown(const Level& question, GameType mode) {
    if (finishedThisLevel_.count(question.Id))
        return "question " + question.Id + " was shown again in the level that finished it";
    const PlayedIdSet played(PlayedText(game_.StorageManager->GameData, mode));
    if (played.Contains(question.Id))
        return "question " + question.Id + " was shown again after it was finished in this mode";
    return std::nullopt;
}

void AutoplayInvariants::QuestionFinished(const Level& question) { finishedThisLevel_.insert(question.Id); }

std::optional<std::string> AutoplayInvariants::CheckSave() const {
    // A second manager loads the file into its own record, so the running game's record is not
    // replaced by the check.
    StorageManager reread(game_.StorageManager->SaveFilePath(), false);
    if (!reread.LoadData()) return "the save file " + game_.StorageManager->SaveFilePath().string() + " does not load";
    if (!(reread.GameData == game_.StorageManager->GameData))
        return "the save file does not reload equal to the player record in memory";
    return std::nullopt;
}
