/*
 * Edits the player record in place: balances grow up to a cap, and lists of ids and indexes are
 * kept as comma-joined text. Additions append to that text directly, while removal and lookup
 * split it first so that they match whole elements. The first element added to an absent or empty
 * list is written without a comma.
 */
#include "foundation/save/GameData.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/Log.h"

namespace {

// The elements of a ","-joined list; empty text has none.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        // After the last comma, `comma` is npos and the oversized count makes substr take the
        // rest. Empty elements are kept: "4," gives "4" and "".
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) text += ',';
        text += parts[i];
    }
    return text;
}

void AppendIds(std::optional<std::string>& list, const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (!list || list->empty()) {
            list = id;
        } else {
            *list += ',';
            *list += id;
        }
    }
}

bool IsEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

}  // namespace

void GameData::AddReward(std::int32_t& balance, std::int64_t amount) {
    if (amount <= 0) return;
    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    // Summed in 64 bits because the result may not fit in 32: 2147483600 plus 100 is cut to
    // 2147483647 before the cast.
    balance = std::int32_t(std::min<std::int64_t>(largest, std::int64_t(balance) + amount));
}

void GameData::AddPlayedGameIds(const std::vector<std::string>& ids) { AppendIds(PlayedGameIds, ids); }

void GameData::AddPlayedEventIds(const std::vector<std::string>& ids) { AppendIds(EventGameIds, ids); }

void GameData::RemovePlayedGameIds(const std::vector<std::string>& ids) {
    if (IsEmpty(PlayedGameIds)) return;
    std::vector<std::string> played = Split(*PlayedGameIds);
    for (const std::string& id : ids) {
        auto found = std::find(played.begin(), played.end(), id);
        // Erases one occurrence per listed id, so removing 7 from "7,8,7" leaves "8,7". An id that
        // is not found is skipped.
        if (found != played.end()) played.erase(found);
    }
    // Removing the last id leaves empty text, not an absent field.
    PlayedGameIds = Join(played);
}

void GameData::AddAvailableCategoryIndexes(int index) {
    if (IsEmpty(CategoryIndexes)) {
        CategoryIndexes = std::to_string(index);
    } else if (!IsCategoryIndexExists(index)) {
        *CategoryIndexes += ',';
        *CategoryIndexes += std::to_string(index);
    }
}

void GameData::AppendCategoryIndex(int index) {
    if (IsEmpty(CategoryIndexes)) {
        CategoryIndexes = std::to_string(index);
    } else {
        *CategoryIndexes += ',';
        *CategoryIndexes += std::to_string(index);
    }
}

bool GameData::IsCategoryIndexExists(int index) const {
    if (IsEmpty(CategoryIndexes)) return false;
    std::vector<std::string> parts = Split(*CategoryIndexes);
    // Compares whole elements as text, so 1 is not found in "12,31".
    return std::find(parts.begin(), parts.end(), std::to_string(index)) != parts.end();
}

std::optional<std::vector<int>> GameData::GetAvailableCategoryIndexes() const {
    if (IsEmpty(CategoryIndexes)) return std::nullopt;
    std::vector<int> indexes;
    for (const std::string& part : Split(*CategoryIndexes)) {
        int value = 0;
        auto result = std::from_chars(part.data(), part.data() + part.size(), value);
        // Parsing stops at the first character that cannot belong to the number, so the end
        // pointer is checked too: "12a" yields 12 but is left out. A value too large for int is
        // caught by the error code.
        if (part.empty() || result.ec != std::errc() || result.ptr != part.data() + part.size()) {
            Engine::Log::Error("Player record: category index \"" + part +
                               "\" is not a whole number and is left out");
            continue;
        }
        indexes.push_back(value);
    }
    return indexes;
}
