/*
 * Deals out board cells round by round, so that categories share the board as evenly as their
 * unplayed questions allow.
 */
#include "bingo/BingoPool.h"

std::vector<CategoryData> BingoPool::Fill(const std::vector<CategoryData>& activePile) {
    struct Candidate {
        const CategoryData* category;
        int budget;
    };
    std::vector<Candidate> pool;
    pool.reserve(activePile.size());
    for (const CategoryData& category : activePile) pool.push_back({&category, category.RemainingPuzzleCount});

    std::vector<CategoryData> list;
    list.reserve(CellsToFill);
    while (!pool.empty()) {
        for (Candidate& candidate : pool) {
            if (candidate.budget < QuestionsPerCell) continue;
            list.push_back(*candidate.category);
            candidate.budget -= QuestionsPerCell;
            if (static_cast<int>(list.size()) == CellsToFill) return list;
        }
        // Ends the outer loop: those that stay can pay for another cell, so budgets keep
        // shrinking.
        std::erase_if(pool, [](const Candidate& c) { return c.budget < QuestionsPerCell; });
    }
    // A partial list is dropped: budgets 60 and 59 give 12 + 11 = 23 cells, one short.
    return {};
}
