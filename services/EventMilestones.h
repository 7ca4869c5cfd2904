#pragma once
#include <array>

// The milestone tables of the event catalogue: the levels, run counts and
// rewarded-view counts at which a milestone event is sent.
class EventMilestones {
public:
    // Levels that send "level_{n}_completed" and their attribution event.
    static constexpr std::array<int, 18> Levels = {10,  20,  30,  40,   50,   75,   100,  150,  250,
                                                   500, 750, 1000, 1250, 1500, 1750, 2000, 2250, 2500};
    // Questions answered that send "question_{n}_completed"; a level holds five.
    static constexpr std::array<int, 5> Questions = {10, 20, 30, 40, 50};
    static constexpr int QuestionsPerLevel = 5;
    // Levels finished in a run (and in the first run) that send a run milestone.
    static constexpr std::array<int, 9> RunLevels = {4, 8, 17, 24, 30, 44, 60, 80, 100};
    // Levels that send "level_solved_{n}".
    static constexpr std::array<int, 8> SolvedLevels = {15, 30, 70, 105, 180, 340, 750, 1000};
    // Rewarded views ever that send "video_ad_view_{n}".
    static constexpr std::array<int, 6> Videos = {10, 25, 50, 100, 250, 500};

    // True when `value` is one of `table`.
    template <typename Table>
    static bool Contains(const Table& table, long long value) {
        for (int entry : table)
            if (entry == value) return true;
        return false;
    }
};
