#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "content/CategoryData.h"
#include "content/Level.h"

class PlayedIdSet;

// The question lists of the categories, read from their question files once
// per run and kept by category Name in file order. A category whose file is
// missing or cannot be read gets no entry, so a later request tries again
// (after its content has been fetched). Content replaced by a download later
// in the run is seen at the next launch, as the cache only grows.
class QuestionCache {
public:
    static QuestionCache& Instance();

    // Reads the category's question file unless its list is cached already.
    // True when the category's questions are (now) in the cache.
    bool LoadLevelsFromJson(const CategoryData& category);

    // The cached questions of a category, or nullptr when none are cached.
    const std::vector<Level>* Find(const std::string& name) const;
    bool Contains(const std::string& name) const { return Find(name) != nullptr; }

    // Number of cached questions of the category; 0 when not cached.
    int PuzzleTotalCount(const std::string& name) const;

    // Cached questions whose id is not in `played`; in hard mode questions of
    // intensity 1 and 2 do not count. 0 when not cached.
    int PuzzleRemainCount(const std::string& name, const PlayedIdSet& played, bool hardMode) const;

    // Every question id of the category in file order, loading it first.
    std::vector<std::string> GetAllLevelIds(const CategoryData& category);

    // Puts a list in the cache directly (content built in memory).
    void Store(const std::string& name, std::vector<Level> levels);
    // Forgets every cached list (tests, and a fresh data folder).
    void Clear() { lists_.clear(); }

private:
    std::unordered_map<std::string, std::vector<Level>> lists_;
};
