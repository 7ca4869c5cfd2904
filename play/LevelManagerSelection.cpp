// The question-selection part of LevelManager: the shared cache, the
// candidate list, the weighted draw by intensity, the re-roll refill and the
// counts other parts ask for.

#include <algorithm>
#include <array>
#include <unordered_set>

#include "content/QuestionCache.h"
#include "content/QuestionFlags.h"
#include "engine/core/Log.h"
#include "engine/time/Random.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/save/StorageManager.h"
#include "play/DifficultyProfile.h"
#include "play/LevelManager.h"
#include "shell/GameManager.h"

namespace {
// The player record of the run; an empty record when the game is not set up
// (tools and tests that only count questions).
const GameData& PlayerRecord() {
    // Being static, the empty record outlives the call, so the returned reference stays valid
    // either way. With a game set up the caller gets the live record itself, not a copy.
    static const GameData empty;
    auto* game = GameManager::Instance();
    return game && game->StorageManager ? game->StorageManager->GameData : empty;
}

GameType RunningMode() {
    auto* game = GameManager::Instance();
    return game ? game->CurrentGameType : GameType::DEFAULT;
}

// Takes a question out of the first non-empty bucket looking from `target`
// up to the hardest, then from `target` down to the easiest; nullptr when
// every bucket is empty.
const Level* TakeNearest(std::array<std::vector<const Level*>, DifficultyProfile::BucketCount>& buckets, int target) {
    // Call it only for a non-empty bucket: the index must stay below the size, so the upper bound
    // given to Range has to be exclusive. Erasing the pick keeps one draw from handing out the
    // same entry twice.
    auto takeFrom = [&](int bucket) -> const Level* {
        auto& questions = buckets[bucket];
        const int at = Engine::Random::Instance().Range(0, static_cast<int>(questions.size()));
        const Level* chosen = questions[at];
        questions.erase(questions.begin() + at);
        return chosen;
    };
    // A target that has run dry is filled from a harder bucket before an easier one. For target 1
    // with bucket 1 empty, bucket 0 is tried only after every bucket above 1 was found empty.
    for (int bucket = target; bucket < DifficultyProfile::BucketCount; ++bucket)
        if (!buckets[bucket].empty()) return takeFrom(bucket);
    for (int bucket = target; bucket >= 0; --bucket)
        if (!buckets[bucket].empty()) return takeFrom(bucket);
    return nullptr;
}
}  // namespace

LevelManager::LevelManager() : _categoryPuzzles(QuestionCache::Instance()) {}

// The ordinary category wins if both are set. The result is a DisplayName, while cache lookups and
// counts in this class go by Name, so it cannot serve as a key for them.
std::string LevelManager::PlayingCategoryName() const {
    if (CurrentCategory) return CurrentCategory->DisplayName;
    if (CurrentPuzzleEvent) return CurrentPuzzleEvent->DisplayName;
    return "NO_CATEGORY";
}

int LevelManager::CurrentCategoryPuzzleRemainCount() const {
    // The mode, not whichever category happens to be set, picks the count; a mode without its
    // category counts 0.
    if (RunningMode() == GameType::EVENT)
        return CurrentPuzzleEvent ? PuzzleRemainCount(CurrentPuzzleEvent->Name, GameType::EVENT, false) : 0;
    return CurrentCategory ? PuzzleRemainCount(CurrentCategory->Name, GameType::DEFAULT, false) : 0;
}

std::vector<std::string> LevelManager::CurrentCategoryPuzzleListUniqueIds() const {
    std::vector<std::string> ids;
    ids.reserve(CurrentPuzzleList.size());
    for (const Level& level : CurrentPuzzleList) ids.push_back(level.Id);
    return ids;
}

int LevelManager::CurrentPuzzlesDifficultySum() const {
    int sum = 0;
    for (const Level& level : CurrentPuzzleList) sum += level.Intensity;
    return sum;
}

void LevelManager::LoadLevelsFromJson(const CategoryData& category) { _categoryPuzzles.LoadLevelsFromJson(category); }

std::vector<std::string> LevelManager::GetAllLevelIds(const CategoryData& category) {
    return _categoryPuzzles.GetAllLevelIds(category);
}

// The per-mode holders are mutable so that const counts can go through them; a mode other than
// EVENT is served by the default one.
const PlayedIdSet& LevelManager::PlayedIds(GameType gameType) const {
    PlayedIdsOfMode& ids = gameType == GameType::EVENT ? playedEvent_ : playedDefault_;
    return ids.Of(PlayerRecord());
}

void LevelManager::GenerateRandomPuzzleList(const std::string& categoryName, GameType gameType) {
    // The candidates must be rebuilt before the draw, which reads them, and they stay in place for
    // later re-rolls. The old CurrentPuzzleList is not skipped, because the draw replaces it as a
    // whole. A draw of fewer than five is logged but still becomes the running level.
    LoadUniquePuzzleList(categoryName, gameType);
    CurrentPuzzleList = IntensityRandomLevels(_currentUpdatedLevelList, LevelLength, false);
    if (static_cast<int>(CurrentPuzzleList.size()) < LevelLength)
        Engine::Log::Error("The category " + categoryName + " has only " + std::to_string(CurrentPuzzleList.size()) +
                           " unplayed questions; a level needs " + std::to_string(LevelLength));
}

void LevelManager::LoadUniquePuzzleList(const std::string& categoryName, GameType gameType) {
    // Emptied before the lookup, so that a category whose questions are not cached leaves no
    // candidates rather than those of the previous level. Nothing is loaded here:
    // LoadLevelsFromJson has to come first.
    _currentUpdatedLevelList = {};
    const std::vector<Level>* cached = _categoryPuzzles.Find(categoryName);
    if (!cached) {
        Engine::Log::Error("The questions of " + categoryName + " are not loaded; no question can be drawn");
        return;
    }
    const PlayedIdSet& played = PlayedIds(gameType);
    // Questions the player reported are not drawn again for them.
    const auto& reported = QuestionFlags::Player().FlaggedIds();
    _currentUpdatedLevelList.reserve(cached->size());
    for (const Level& level : *cached)
        if (!played.Contains(level.Id) && !reported.count(level.Id)) _currentUpdatedLevelList.push_back(level);
}

bool LevelManager::UsesHardProfile() const {
    // Both conditions are needed: a stored switch left on has no effect until the player record
    // has hard mode unlocked.
    if (PlayerRecord().HardMode != 1) return false;
    return NativeData::Instance().GetKey<bool>(PrefKeys::PLAYING_HARD_MODE, false);
}

std::vector<Level> LevelManager::IntensityRandomLevels(const std::vector<Level>& list, int length,
                                                       bool skipCurrentPuzzle) const {
    // The views point into the ids of CurrentPuzzleList, which this const method leaves unchanged
    // while they are in use.
    std::unordered_set<std::string_view> onScreen;
    if (skipCurrentPuzzle)
        for (const Level& level : CurrentPuzzleList) onScreen.insert(level.Id);

    // The buckets hold pointers into `list`, so drawing never changes it.
    std::array<std::vector<const Level*>, DifficultyProfile::BucketCount> buckets;
    for (const Level& level : list) {
        if (skipCurrentPuzzle && onScreen.count(level.Id)) continue;
        buckets[DifficultyProfile::BucketOf(level.Intensity)].push_back(&level);
    }

    const bool hard = UsesHardProfile();
    // The clamp matters because a negative length would turn into a huge vector size; with it the
    // result is simply empty.
    std::vector<int> targets(std::max(length, 0));
    for (int& target : targets)
        target = DifficultyProfile::TargetBucket(Engine::Random::Instance().Range(0, DifficultyProfile::RollRange), hard);
    // Rolls are independent, so sorting is what puts the easier slots first: rolled targets 2, 0,
    // 1 are served as 0, 1, 2.
    std::sort(targets.begin(), targets.end());

    std::vector<Level> result;
    result.reserve(targets.size());
    for (int target : targets) {
        const Level* chosen = TakeNearest(buckets, target);
        if (!chosen) break;  // every bucket is empty: the remaining slots stay empty
        result.push_back(*chosen);
    }
    return result;
}

void LevelManager::ReFillSpecificIndex(int index, const std::string& categoryName) {
    (void)categoryName;
    if (index < 0 || index >= static_cast<int>(CurrentPuzzleList.size())) {
        Engine::Log::Error("No question " + std::to_string(index) + " in the running level to replace");
        return;
    }
    // The question being replaced is still in CurrentPuzzleList during the draw, so it cannot be
    // drawn as its own replacement. The candidate list is not trimmed, so a question swapped out
    // earlier may come back in a later re-roll.
    auto replacement = IntensityRandomLevels(_currentUpdatedLevelList, 1, true);
    if (replacement.empty()) {
        Engine::Log::Error("No other unplayed question is left to replace question " + CurrentPuzzleList[index].Id);
        return;
    }
    CurrentPuzzleList[index] = std::move(replacement.front());
}

int LevelManager::PuzzleTotalCount(const std::string& categoryName) const {
    return _categoryPuzzles.PuzzleTotalCount(categoryName);
}

int LevelManager::PuzzleRemainCount(const std::string& categoryName, GameType gameType, bool hardMode) const {
    if (!_categoryPuzzles.Contains(categoryName)) return 0;
    const PlayedIdSet& played = PlayedIds(gameType);
    // This count knows nothing of reports, so the loop below takes off the reported questions it
    // included. With 40 unplayed and 3 reported, one of them already played, the result is 38. In
    // hard mode, reported questions of intensity 1 and 2 are passed over, as they were never
    // counted.
    int remain = _categoryPuzzles.PuzzleRemainCount(categoryName, played, hardMode);
    // Reported questions are never drawn, so they are not counted as left to play.
    const auto& reported = QuestionFlags::Player().FlaggedIds();
    if (!reported.empty())
        if (const std::vector<Level>* cached = _categoryPuzzles.Find(categoryName))
            for (const Level& level : *cached)
                if (reported.count(level.Id) && !played.Contains(level.Id) && (!hardMode || level.Intensity > 2)) --remain;
    return remain;
}
