// The daily bingo board's operations on the category manager.
#include <charconv>

#include "bingo/BingoBoardText.h"
#include "bingo/BingoPool.h"
#include "content/AssetDownloadManager.h"
#include "content/CategoryManager.h"
#include "engine/core/Log.h"
#include "foundation/prefs/NativeData.h"
#include "services/EventLogger.h"

namespace {
constexpr int Size = 5;
constexpr int Centre = BingoBoardText::CentreCell;

// The lines in the order they are tried: rows, columns, then the two diagonals.
const std::array<std::array<int, 5>, 12>& Lines() {
    // A static local, so the table is built on the first call and every later call returns the
    // same array.
    static const std::array<std::array<int, 5>, 12> lines = [] {
        std::array<std::array<int, 5>, 12> all{};
        // Cells are numbered row by row from 0 to 24, so number / 5 is the row and number % 5 the
        // column. Entries 0 to 4 are the rows: r = 1 gives 5, 6, 7, 8, 9.
        for (int r = 0; r < Size; ++r)
            for (int i = 0; i < Size; ++i) all[r][i] = Size * r + i;
        // Entries 5 to 9 are the columns: c = 2 goes into entry 7 as 2, 7, 12, 17, 22.
        for (int c = 0; c < Size; ++c)
            for (int i = 0; i < Size; ++i) all[Size + c][i] = c + Size * i;
        all[10] = {0, 6, 12, 18, 24};
        all[11] = {20, 16, 12, 8, 4};
        return all;
    }();
    return lines;
}

BingoBoard EmptyBoard() {
    BingoBoard board(Size, std::vector<BingoCellData>(Size));
    for (int r = 0; r < Size; ++r)
        for (int c = 0; c < Size; ++c) {
            board[r][c].Row = r;
            board[r][c].Col = c;
        }
    return board;
}

// "row,column" of a cell chosen on the board screen.
bool ReadCellPlay(const std::string& text, int& row, int& col) {
    // Both numbers must use up their whole side of the comma, so "2,3" reads as row 2, column 3,
    // while "2, 3" and "2,3x" are refused. The range check keeps the result usable as a board
    // index. Use row and col only when true is returned, since a refused text may already have
    // written to them.
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [afterRow, rowError] = std::from_chars(begin, begin + comma, row);
    auto [afterCol, colError] = std::from_chars(begin + comma + 1, end, col);
    return rowError == std::errc() && colError == std::errc() && afterRow == begin + comma && afterCol == end &&
           row >= 0 && row < Size && col >= 0 && col < Size;
}

// The centre and cells whose category is gone hold no CategoryData, so neither is ever filled by a
// play.
bool Fillable(const BingoCellData& cell, const CategoryData& category) {
    return !cell.Completed && cell.CategoryData && cell.CategoryData->Index == category.Index;
}
}  // namespace

void CategoryManager::CreateBingoBoard() {
    const std::vector<CategoryData> list = BingoPool::Fill(_activeCategoryPile);
    // Only the board in memory is emptied here; the stored board text and flags stay as they were.
    if (list.empty()) {
        Engine::Log::Warning("Too few playable questions in the open categories for a bingo board; none today");
        BingoArray.clear();
        return;
    }
    // Each of the 25 cells except the centre takes the next entry of this order, so it must hold
    // at least 24 entries, each a valid position in the list.
    const std::vector<int> order = Shuffle(BingoPool::CellsToFill);
    BingoBoard board = EmptyBoard();
    int k = 0;
    for (int number = 0; number < Size * Size; ++number) {
        BingoCellData& cell = board[number / Size][number % Size];
        // The centre counts as done from the start and has no category, so a line through it needs
        // only four played cells.
        if (number == Centre) {
            cell.Completed = true;
            continue;
        }
        cell.CategoryData = list[order[k++]];
    }
    BingoArray = std::move(board);

    NativeData& prefs = NativeData::Instance();
    // Read before SaveBingoBoard overwrites the text, since only the old text tells whether an
    // earlier board existed. That board counts as expired only if it was never completed.
    const bool hadBoard = !prefs.GetKey<std::string>(PrefKeys::BINGO_BOARD_STR, std::string()).empty();
    if (hadBoard && !prefs.GetKey<bool>(PrefKeys::BINGO_COMPLETE, false)) EventLogger::BingoExpired();
    SaveBingoBoard();
    // The flag, the chosen cell and the trail belong to the previous board. A completion flag left
    // at true would make UpdateBingoBoard ignore the new one.
    prefs.SetKey(PrefKeys::BINGO_COMPLETE, false);
    prefs.SetKey(PrefKeys::BINGO_CELL_PLAY, std::string());
    prefs.SetKey(PrefKeys::BINGO_CELL, std::string());
}

void CategoryManager::LoadBingoBoard() {
    NativeData& prefs = NativeData::Instance();
    const std::string text = prefs.GetKey<std::string>(PrefKeys::BINGO_BOARD_STR, std::string());
    BingoArray.clear();
    // A cell chosen before this load is forgotten, whether or not a board is stored.
    prefs.SetKey(PrefKeys::BINGO_CELL_PLAY, std::string());
    if (text.empty()) return;
    std::string error;
    const auto cells = BingoBoardText::Read(text, &error);
    if (!cells) {
        Engine::Log::Error("The stored bingo board is damaged (" + error + "); a new board replaces it. It read: " +
                           text);
        CreateBingoBoard();
        return;
    }
    BingoBoard board = EmptyBoard();
    for (int number = 0; number < Size * Size; ++number) {
        const BingoBoardText::Cell& stored = (*cells)[number];
        BingoCellData& cell = board[number / Size][number % Size];
        cell.Completed = stored.Completed;
        cell.Selected = stored.Selected;
        cell.ChestOpened = stored.ChestOpened;
        // An index of 0 means a cell without a category; its three flags have already been taken
        // over above.
        if (stored.Index == 0) continue;
        if (const CategoryData* category = content_.CategoryByIndex(stored.Index)) {
            cell.CategoryData = *category;
        } else {
            // Content removed since the board was made: the cell keeps its
            // number but can be neither played nor filled.
            cell.MissingIndex = stored.Index;
            Engine::Log::Warning("The bingo board names category " + std::to_string(stored.Index) +
                                 ", which is no longer known; its cell is unavailable");
        }
    }
    BingoArray = std::move(board);
}

// Completes at most one cell per call for the given category, then checks for a full line, saves,
// and reports a bingo. Does nothing without a board or once the board is complete.
void CategoryManager::UpdateBingoBoard(const CategoryData& categoryData) {
    NativeData& prefs = NativeData::Instance();
    if (BingoArray.empty() || prefs.GetKey<bool>(PrefKeys::BINGO_COMPLETE, false)) return;

    BingoCellData* filled = nullptr;
    const std::string chosen = prefs.GetKey<std::string>(PrefKeys::BINGO_CELL_PLAY, std::string());
    if (!chosen.empty()) {
        int row = 0, col = 0;
        if (ReadCellPlay(chosen, row, col) && Fillable(BingoArray[row][col], categoryData))
            filled = &BingoArray[row][col];
        // The choice is used up even when it was unreadable or did not fit this category, so it
        // cannot affect a later play.
        prefs.SetKey(PrefKeys::BINGO_CELL_PLAY, std::string());
    }
    // Without a usable choice, the first matching open cell in reading order is taken; the loop
    // stops as soon as filled is set.
    for (int number = 0; !filled && number < Size * Size; ++number) {
        BingoCellData& cell = BingoArray[number / Size][number % Size];
        if (Fillable(cell, categoryData)) filled = &cell;
    }
    if (filled) filled->Completed = true;

    std::array<int, 5> line{};
    const bool bingo = IsItBingo(line);
    if (bingo)
        for (int number : line) BingoArray[number / Size][number % Size].Selected = true;
    // The board first: a kill after it leaves at worst a trail or a
    // completion flag that the board itself already implies.
    SaveBingoBoard();
    // The trail lists the codes of filled cells in the order they were filled, with a comma before
    // each one except the first.
    if (filled) {
        std::string trail = prefs.GetKey<std::string>(PrefKeys::BINGO_CELL, std::string());
        trail += trail.empty() ? filled->Code() : "," + filled->Code();
        prefs.SetKey(PrefKeys::BINGO_CELL, trail);
    }
    if (bingo) {
        // Set before the callback runs, so a further UpdateBingoBoard call made from inside it
        // returns at once.
        prefs.SetKey(PrefKeys::BINGO_COMPLETE, true);
        EventLogger::BingoCompleted();
        if (OnBingoCompleted) OnBingoCompleted();
    }
}

void CategoryManager::SaveBingoBoard() {
    // An empty board is not written, so the stored text keeps its last value.
    if (BingoArray.size() != Size) return;
    BingoBoardText::Cells cells;
    for (int number = 0; number < Size * Size; ++number) {
        const BingoCellData& cell = BingoArray[number / Size][number % Size];
        // Written under the same row-by-row numbers that LoadBingoBoard reads back; both must
        // change together.
        cells[number] = {cell.StoredIndex(), cell.Completed, cell.Selected, cell.ChestOpened};
    }
    NativeData::Instance().SetKey(PrefKeys::BINGO_BOARD_STR, BingoBoardText::Write(cells));
}

bool CategoryManager::IsItBingo(std::array<int, 5>& arr) const {
    if (BingoArray.size() != Size) return false;
    // The first full line wins: if one play completes row 0 and column 0 together, only the row is
    // reported. arr is written only when the result is true.
    for (const auto& line : Lines()) {
        bool full = true;
        for (int number : line) full = full && BingoArray[number / Size][number % Size].Completed;
        if (full) {
            arr = line;
            return true;
        }
    }
    return false;
}
