/*
 * Keeps parsed question lists in memory under the category name and answers counts and id queries
 * from them. LoadLevelsFromJson fills an entry through LevelManager, while Find and the count
 * methods only look at what is already there and never load.
 */
#include "content/QuestionCache.h"

#include "content/PlayedIdSet.h"
#include "play/LevelManager.h"

QuestionCache& QuestionCache::Instance() {
    static QuestionCache cache;
    return cache;
}

bool QuestionCache::LoadLevelsFromJson(const CategoryData& category) {
    if (Contains(category.Name)) return true;
    // Nothing is stored on failure. A list that was read but is empty does count as cached.
    auto levels = LevelManager::ReadJson(category);
    if (!levels) return false;
    lists_[category.Name] = std::move(*levels);
    return true;
}

// Adding other categories does not move a stored list, so the pointer stays valid until Clear; a
// Store under the same name changes what it points to.
const std::vector<Level>* QuestionCache::Find(const std::string& name) const {
    auto found = lists_.find(name);
    return found == lists_.end() ? nullptr : &found->second;
}

int QuestionCache::PuzzleTotalCount(const std::string& name) const {
    const auto* levels = Find(name);
    return levels ? static_cast<int>(levels->size()) : 0;
}

int QuestionCache::PuzzleRemainCount(const std::string& name, const PlayedIdSet& played, bool hardMode) const {
    const auto* levels = Find(name);
    if (!levels) return 0;
    int remaining = 0;
    for (const Level& level : *levels) {
        // With unplayed questions of intensity 2 and 3, normal mode counts two and hard mode one.
        if (hardMode && level.Intensity < 3) continue;
        if (!played.Contains(level.Id)) ++remaining;
    }
    return remaining;
}

std::vector<std::string> QuestionCache::GetAllLevelIds(const CategoryData& category) {
    std::vector<std::string> ids;
    if (!LoadLevelsFromJson(category)) return ids;
    // The load above succeeded, so the entry exists and the subscript does not create an empty
    // one.
    const auto& levels = lists_[category.Name];
    ids.reserve(levels.size());
    for (const Level& level : levels) ids.push_back(level.Id);
    return ids;
}

void QuestionCache::Store(const std::string& name, std::vector<Level> levels) { lists_[name] = std::move(levels); }
