#pragma once
#include <array>
#include <functional>
#include <string>

#include "pass/PassRewardDataSO.h"

// The 30 rank rewards of the pass, read once at start-up. Each file is
// checked as it is read (JSON, field types, at most two chests, a category
// that exists); a bad one gives one logged error naming the file and stays
// not valid, and the others are unaffected.
class PassRewards {
public:
    static constexpr int RankCount = 30;

    // Reads a resource's text by its path; false when it cannot be read.
    using Reader = std::function<bool(const std::string& path, std::string& text)>;
    // Whether a category with this Index exists.
    using CategoryExists = std::function<bool(int index)>;

    // The built-in resource path of a rank's file.
    static std::string PathOf(int rank);
    // Reads one rank file's text into `asset`; the problem, if any, in `problem`.
    static bool Parse(const std::string& text, const CategoryExists& categoryExists, PassRewardDataSO& asset,
                      std::string& problem);

    // Reads all 30 ranks (built-in resources and the category list by default).
    void LoadAll();
    void LoadAll(const Reader& reader, const CategoryExists& categoryExists);

    // The asset of rank 1..30 (an invalid empty one outside that range).
    const PassRewardDataSO& ForRank(int rank) const;
    bool IsUsable(int rank) const { return ForRank(rank).Valid; }

private:
    std::array<PassRewardDataSO, RankCount> ranks_{};
    PassRewardDataSO none_{};
};
