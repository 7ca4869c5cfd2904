#pragma once
#include <optional>
#include <vector>

#include "content/CategoryData.h"

// One cell of the daily bingo board: its category (none for the free centre
// cell), whether it is filled, its place, whether it belongs to the winning
// line and whether its chest has been opened.
class BingoCellData {
public:
    std::optional<::CategoryData> CategoryData;
    bool Completed = false;
    int Row = 0;
    int Col = 0;
    bool Selected = false;
    bool ChestOpened = false;
    // The stored category number of a cell whose category is no longer known
    // (content removed since the board was made); 0 otherwise. The number is
    // kept so the board text is written back unchanged.
    int MissingIndex = 0;

    // The cell's number on the board, 0..24 in row-major order.
    int Number() const { return Row * 5 + Col; }
    // The category number written in the board text ("0" for none).
    int StoredIndex() const { return CategoryData ? CategoryData->Index : MissingIndex; }
    // The cell's two-digit code in the trail of filled cells: row, then column.
    std::string Code() const { return std::to_string(Row) + std::to_string(Col); }
};

// The board: 5 rows of 5 cells, or empty when there is no board.
using BingoBoard = std::vector<std::vector<BingoCellData>>;
