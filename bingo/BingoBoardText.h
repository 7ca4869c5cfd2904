#pragma once
#include <array>
#include <optional>
#include <string>

// The stored form of a bingo board: 25 cell texts in cell-number order
// joined with "|", each "index,completed,selected,chestOpened". The index is
// the category's Index in decimal ("0" for no category); a flag is true
// unless its text is exactly "0".
class BingoBoardText {
public:
    static constexpr int CellCount = 25;
    static constexpr int CentreCell = 12;

    struct Cell {
        int Index = 0;
        bool Completed = false;
        bool Selected = false;
        bool ChestOpened = false;
    };
    using Cells = std::array<Cell, CellCount>;

    // Reads a board text. None when it is not a board: not exactly 25 cells,
    // a cell without exactly four fields, or an index that is not a plain
    // decimal number of a 32-bit category ("0", or digits without a leading
    // zero, optionally after "-"). `error` then says what was wrong.
    static std::optional<Cells> Read(const std::string& text, std::string* error = nullptr);
    // Writes a board text.
    static std::string Write(const Cells& cells);
};
