#include <gtest/gtest.h>

#include <set>

#include "tests/bingo/BingoBoardFixture.h"

using CategoryManagerBingo = BingoBoardFixture;

TEST_F(CategoryManagerBingo, AFreshBoardIsStoredInItsTextForm) {
    Prefs().SetKey(PrefKeys::BINGO_CELL, std::string("03"));
    Prefs().SetKey(PrefKeys::BINGO_CELL_PLAY, std::string("1,1"));
    manager->CreateBingoBoard();

    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 25u);
    EXPECT_EQ(pieces[12], "0,1,0,0");
    std::multiset<std::string> cells;
    for (int k = 0; k < 25; ++k)
        if (k != 12) cells.insert(pieces[k]);
    // Eight categories of 200 questions: three passes of all eight.
    for (int index = 1; index <= 8; ++index) EXPECT_EQ(cells.count(std::to_string(index) + ",0,0,0"), 3u) << index;
    EXPECT_FALSE(Prefs().GetKey<bool>(PrefKeys::BINGO_COMPLETE, true));
    EXPECT_EQ(Prefs().GetKey<std::string>(PrefKeys::BINGO_CELL, std::string("x")), "");
    EXPECT_EQ(Prefs().GetKey<std::string>(PrefKeys::BINGO_CELL_PLAY, std::string("x")), "");
    EXPECT_TRUE(Cell(12).Completed);
    EXPECT_FALSE(Cell(12).CategoryData);

    // Reading it back gives the same board.
    const BingoBoard made = manager->BingoArray;
    manager->LoadBingoBoard();
    for (int k = 0; k < 25; ++k) EXPECT_EQ(Cell(k).StoredIndex(), made[k / 5][k % 5].StoredIndex()) << k;
}

TEST_F(CategoryManagerBingo, OneOpenCategoryFillsAllTwentyFourCells) {
    Use({Category(5)});
    manager->UpdateCategoryPile();
    manager->CreateBingoBoard();
    const auto pieces = Pieces();
    for (int k = 0; k < 25; ++k) {
        if (k != 12) {
            EXPECT_EQ(pieces[k], "5,0,0,0") << k;
        }
    }
}

TEST_F(CategoryManagerBingo, TooFewQuestionsLeaveTheStoredBoardAlone) {
    StoreRepeatingBoard();
    const auto before = Pieces();
    Use({});
    manager->UpdateCategoryPile();
    manager->CreateBingoBoard();
    EXPECT_TRUE(manager->BingoArray.empty());
    EXPECT_EQ(Pieces(), before);
}

// A category on three cells: a level started elsewhere fills the first of
// them; one started from a cell on the board screen fills that cell.
TEST_F(CategoryManagerBingo, FillsTheChosenCellElseTheFirstMatch) {
    StoreRepeatingBoard();  // category 2 sits on cells 1, 9 and 17
    manager->UpdateBingoBoard(Category(2));
    EXPECT_TRUE(Cell(1).Completed);
    EXPECT_FALSE(Cell(9).Completed);

    FillChosen(17);
    EXPECT_TRUE(Cell(17).Completed);
    EXPECT_FALSE(Cell(9).Completed);
    EXPECT_EQ(Prefs().GetKey<std::string>(PrefKeys::BINGO_CELL_PLAY, std::string("x")), "");

    // A chosen cell of another category falls back to the first match.
    Prefs().SetKey(PrefKeys::BINGO_CELL_PLAY, std::string("0,0"));
    manager->UpdateBingoBoard(Category(2));
    EXPECT_FALSE(Cell(0).Completed);
    EXPECT_TRUE(Cell(9).Completed);
    EXPECT_EQ(Prefs().GetKey<std::string>(PrefKeys::BINGO_CELL, std::string()), "01,32,14");
    EXPECT_EQ(Pieces()[17], "2,1,0,0");

    // The board text is the one saved: a reload sees the same fills.
    manager->LoadBingoBoard();
    EXPECT_TRUE(Cell(1).Completed && Cell(9).Completed && Cell(17).Completed);
}

TEST_F(CategoryManagerBingo, ATopRowCompletesTheBoardAndLaterLevelsChangeNothing) {
    StoreRepeatingBoard();
    for (int k : {0, 1, 2, 3}) FillChosen(k);
    EXPECT_FALSE(Prefs().GetKey<bool>(PrefKeys::BINGO_COMPLETE, false));
    FillChosen(4);
    std::array<int, 5> line{};
    ASSERT_TRUE(manager->IsItBingo(line));
    EXPECT_EQ(line, (std::array<int, 5>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(Prefs().GetKey<bool>(PrefKeys::BINGO_COMPLETE, false));
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Pieces()[k], std::to_string(k % 8 + 1) + ",1,1,0");
    EXPECT_EQ(CountOf("bingo_completed"), 1);

    const auto solved = Pieces();
    manager->UpdateBingoBoard(Category(6));
    FillChosen(5);
    EXPECT_EQ(Pieces(), solved);
    EXPECT_EQ(CountOf("bingo_completed"), 1);
}

// The free centre counts for the middle row, the middle column and both
// diagonals: four fills complete each of them.
TEST_F(CategoryManagerBingo, TheCentreIsInFourLines) {
    const std::vector<std::array<int, 4>> lines = {{10, 11, 13, 14}, {2, 7, 17, 22}, {0, 6, 18, 24}, {20, 16, 8, 4}};
    for (const auto& fills : lines) {
        StoreRepeatingBoard();
        for (int i = 0; i < 3; ++i) FillChosen(fills[i]);
        EXPECT_FALSE(Prefs().GetKey<bool>(PrefKeys::BINGO_COMPLETE, false)) << fills[0];
        FillChosen(fills[3]);
        EXPECT_TRUE(Prefs().GetKey<bool>(PrefKeys::BINGO_COMPLETE, false)) << fills[0];
        EXPECT_TRUE(Cell(12).Selected) << fills[0];
    }
}

// One fill completing row 1 and column 3 at once marks only row 1.
TEST_F(CategoryManagerBingo, RowsAreTriedBeforeColumns) {
    StoreRepeatingBoard();
    for (int k : {5, 6, 7, 9, 3, 13, 18, 23}) FillChosen(k);
    FillChosen(8);
    std::array<int, 5> line{};
    ASSERT_TRUE(manager->IsItBingo(line));
    EXPECT_EQ(line, (std::array<int, 5>{5, 6, 7, 8, 9}));
    for (int k : {5, 6, 7, 8, 9}) EXPECT_TRUE(Cell(k).Selected) << k;
    for (int k : {3, 13, 18, 23}) EXPECT_FALSE(Cell(k).Selected) << k;
}

TEST_F(CategoryManagerBingo, TheTrailListsFilledCellsRowThenColumn) {
    StoreRepeatingBoard();
    FillChosen(3);
    FillChosen(11);
    EXPECT_EQ(Prefs().GetKey<std::string>(PrefKeys::BINGO_CELL, std::string()), "03,21");
}

// Replacing an unsolved board logs it as expired; replacing a solved one
// (the paid new board) does not.
TEST_F(CategoryManagerBingo, OnlyAnUnsolvedBoardExpires) {
    manager->CreateBingoBoard();
    EXPECT_EQ(CountOf("bingo_expired"), 0);
    manager->CreateBingoBoard();
    EXPECT_EQ(CountOf("bingo_expired"), 1);
    Prefs().SetKey(PrefKeys::BINGO_COMPLETE, true);
    manager->CreateBingoBoard();
    EXPECT_EQ(CountOf("bingo_expired"), 1);
}

TEST_F(CategoryManagerBingo, ADamagedBoardIsLoggedAndReplaced) {
    Prefs().SetKey(PrefKeys::BINGO_BOARD_STR, std::string("1,0,0,0|garbage"));
    Prefs().SetKey(PrefKeys::BINGO_CELL_PLAY, std::string("2,4"));
    testing::internal::CaptureStderr();
    manager->LoadBingoBoard();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("1,0,0,0|garbage"), std::string::npos) << log;
    ASSERT_EQ(manager->BingoArray.size(), 5u);
    EXPECT_EQ(Pieces().size(), 25u);
    EXPECT_EQ(Pieces()[12], "0,1,0,0");
    EXPECT_EQ(Prefs().GetKey<std::string>(PrefKeys::BINGO_CELL_PLAY, std::string("x")), "");
}

// A category removed from the content since the board was made: the cell
// keeps its number in the text but can be neither played nor filled.
TEST_F(CategoryManagerBingo, AVanishedCategoryKeepsItsNumberAndNeverFills) {
    std::vector<int> indexes(25, 1);
    indexes[0] = 99;
    StoreBoard(indexes);
    EXPECT_FALSE(Cell(0).CategoryData);
    EXPECT_EQ(Cell(0).MissingIndex, 99);
    CategoryData gone = Category(99);
    manager->UpdateBingoBoard(gone);
    EXPECT_FALSE(Cell(0).Completed);
    EXPECT_EQ(Pieces()[0], "99,0,0,0");
    EXPECT_EQ(Pieces()[1], "1,0,0,0");
}
