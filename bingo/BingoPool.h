#pragma once
#include <vector>

#include "content/CategoryData.h"

// Chooses the 24 categories of a new bingo board from the active pile. Each
// category may take one cell per five unplayed questions: the pile is walked
// in order pass after pass, every category with at least five questions of
// budget left takes a cell and spends five, and a category whose budget
// falls below five leaves the pool after the pass.
class BingoPool {
public:
    static constexpr int CellsToFill = 24;
    static constexpr int QuestionsPerCell = 5;

    // The 24 categories in the order they were taken; empty when the pile
    // cannot fill them. The budget is each category's RemainingPuzzleCount.
    static std::vector<CategoryData> Fill(const std::vector<CategoryData>& activePile);
};
