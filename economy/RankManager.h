#pragma once
#include <array>
#include <functional>

// The player's rank: the highest of 31 fixed level thresholds that the count
// of completed ordinary levels has reached. Ranks 1 to 30 are also the
// reward steps of the season pass.
class RankManager {
public:
    static constexpr std::array<int, 31> levelProgressArr = {0,   1,   4,   8,   13,   18,   25,   35,   50,   60,   75,
                                                              100, 125, 150, 175, 200,  225,  275,  325,  400,  500,  750,
                                                              1000, 1500, 2000, 2500, 2625, 2750, 2875, 3000, 3125};

    // Whether the rank rose since it was last celebrated; gives both ranks.
    bool IsUpdated(int& oldIndex, int& newIndex) const;
    // Stores `newIndex` as the rank last celebrated and saves the record.
    void Save(int newIndex);
    // Marks every pass reward the level has reached as claimable unless it
    // was claimed; true when any reached reward is waiting. A rank whose
    // reward cannot be paid (IsRewardUsable says no) is never counted.
    bool CheckAvailablity();
    // The first rank whose threshold is above the level (31 when none is).
    int GetIndex() const;
    // The percentage of the way through the current rank, with that rank.
    // Past the last threshold the track is complete: rank 30 and 0, as when
    // the level is exactly on a threshold.
    float GetProgressRatio(int& index) const;

    // Set by the pass track: whether the reward of a rank can be paid.
    std::function<bool(int rank)> IsRewardUsable;
    // Told when a badge celebrates a new rank (rank, level), for analytics.
    std::function<void(int rank, int level)> OnRankUp;
};
