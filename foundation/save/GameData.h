#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The saved player record. A new record holds the values of a first launch
// (500 coins, 100 gems, empty texts). A text field may be absent (a null in
// the save file), which every operation treats like empty text.
class GameData {
public:
    std::int32_t Level = 0;
    std::int32_t EventLevel = 0;
    std::int32_t BadgeIndex = 0;
    std::int32_t Coin = 500;
    std::int32_t Gem = 100;
    std::int32_t HardMode = 0;
    std::optional<std::string> PlayedGameIds = std::string();
    std::optional<std::string> EventGameIds = std::string();
    std::optional<std::string> TimeStamp = std::string();
    std::optional<std::string> CategoryIndexes = std::string();

    // Adds a reward to a balance or counter (Coin, Gem, Level, ...): stops at
    // the largest value instead of wrapping round, and a negative amount adds
    // nothing, so a reward never makes a balance smaller.
    static void AddReward(std::int32_t& balance, std::int64_t amount);

    // Appends each id to PlayedGameIds, "," between ids.
    void AddPlayedGameIds(const std::vector<std::string>& ids);
    // Appends each id to EventGameIds, "," between ids.
    void AddPlayedEventIds(const std::vector<std::string>& ids);
    // Removes the first occurrence of each id from PlayedGameIds.
    void RemovePlayedGameIds(const std::vector<std::string>& ids);
    // Appends the decimal index to CategoryIndexes unless already present.
    void AddAvailableCategoryIndexes(int index);
    // Appends `index` to CategoryIndexes without looking for it first; for a
    // caller that already knows it is absent (one pass over many categories).
    void AppendCategoryIndex(int index);
    // Whether an element of CategoryIndexes equals the decimal index exactly.
    bool IsCategoryIndexExists(int index) const;
    // The indexes in stored order; nothing when CategoryIndexes is empty.
    // Elements that are not integers are logged and left out.
    std::optional<std::vector<int>> GetAvailableCategoryIndexes() const;

    bool operator==(const GameData&) const = default;
};
