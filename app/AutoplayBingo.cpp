/*
 * Plays the bingo board for autoplay and checks what its chests pay. PlayThumb opens the board,
 * and PlayBoard then takes one action per call, first on the open dialog, otherwise on the board
 * itself. CheckPayments runs after the action and compares the board with the copy that Snapshot
 * kept of the previous look, so both must describe the same board; CellsOf tells when a new one
 * has come. Cells are numbered 0 to 24 row by row throughout, with row k / 5 and column k % 5, so
 * cell 13 is row 2, column 3.
 */
#include "app/AutoplayBingo.h"

#include "bingo/BingoCatCell.h"
#include "bingo/BingoCatPlayDialog.h"
#include "bingo/BingoChestPayment.h"
#include "bingo/BingoRewardScene.h"
#include "bingo/BingoThumb.h"
#include "content/CategoryManager.h"
#include "engine/scene/Button.h"
#include "engine/time/Random.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/presets/Presets.h"
#include "foundation/save/StorageManager.h"
#include "play/CategoryItem.h"
#include "play/GemPriceButton.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/scenes/HomeScene.h"

namespace {
bool Chance(int percent) { return Engine::Random::Instance().Range(0, 100) < percent; }

Engine::Node* Child(Engine::Node& root, const std::string& name) {
    if (root.Name() == name) return &root;
    for (const auto& child : root.Children())
        if (auto* found = Child(*child, name)) return found;
    return nullptr;
}

// The stored category of every cell: what tells one board from the next.
std::string CellsOf(const BingoBoard& board) {
    // The comma after each index keeps different boards apart: 1 and 12 give "1,12," while 11 and
    // 2 give "11,2,". Without it both would read "112".
    std::string cells;
    for (const auto& row : board)
        for (const BingoCellData& cell : row) cells += std::to_string(cell.StoredIndex()) + ",";
    return cells;
}
}  // namespace

AutoplayBingo::AutoplayBingo(GameManager& game, TapFunction tap) : game_(game), tap_(std::move(tap)) {}

bool AutoplayBingo::Enabled() const { return Presets::Int("DailyBonusChestFeature").Value == 1; }

bool AutoplayBingo::PlayThumb(BingoThumb* thumb) {
    if (!Enabled() || !thumb || !thumb->ActiveInHierarchy()) return false;
    bool chestsWait = false;
    // Chests count as waiting only once the board is complete. Before that, filled cells do not
    // force a visit and the 20 percent draw decides.
    if (NativeData::Instance().GetKey<bool>(PrefKeys::BINGO_COMPLETE, false))
        for (const auto& row : game_.CategoryManager->BingoArray)
            for (const BingoCellData& cell : row) chestsWait = chestsWait || (cell.Completed && !cell.ChestOpened);
    if (!chestsWait && !Chance(20)) return false;
    return tap_(*thumb->Button);
}

// The tapped button may sit deep inside its tile, so the search goes upward. The nearest
// CategoryItem decides, and without one the tile counts as unmarked.
bool AutoplayBingo::MarksACell(Engine::Node& tile) {
    for (Engine::Node* node = &tile; node; node = node->Parent())
        if (auto* item = dynamic_cast<CategoryItem*>(node)) return item->BingoPosUI->ActiveSelf();
    return false;
}

void AutoplayBingo::PlayBoard() {
    BingoRewardScene& screen = *game_.SceneManager->BingoRewardScene;
    auto close = [&] {
        if (Engine::Node* back = Child(screen, "CloseButton")) tap_(*back);
    };
    BingoCatPlayDialog& dialog = *screen.BingoCatPlayDialog;
    if (dialog.ActiveSelf()) {
        Engine::Node* play = Child(dialog, "PlayButton");
        // A failed draw, a missing button and a refused tap all lead to closing the dialog, so it
        // does not hold up the run.
        if (Chance(85) && play && tap_(*play)) return;
        if (Engine::Node* shut = Child(dialog, "CloseButton")) tap_(*shut);
        return;
    }
    const BingoBoard& board = game_.CategoryManager->BingoArray;
    if (board.size() != 5 || screen._board.empty()) return close();
    const bool solved = NativeData::Instance().GetKey<bool>(PrefKeys::BINGO_COMPLETE, false);
    if (solved) {
        for (int k = 0; k < 25; ++k) {
            const BingoCellData& cell = board[k / 5][k % 5];
            // Opens one chest per call, in cell order. The return below comes even when the tap
            // was refused, so the same chest is tried again and the board is not left behind with
            // it.
            if (!cell.Completed || cell.ChestOpened) continue;
            BingoCatCell& onScreen = *screen._board[k / 5][k % 5];
            // Now and then a quick second tap: it must not pay again.
            if (tap_(*onScreen.Button) && Chance(25)) tap_(*onScreen.Button);
            return;
        }
        // Reached when no chest is left to open. This tests that an opened chest does not pay
        // again, and there is no return afterwards, so the new board or the close button still
        // follows in the same action.
        if (Chance(15)) {
            for (int k = 0; k < 25; ++k)
                if (board[k / 5][k % 5].ChestOpened) {
                    tap_(*screen._board[k / 5][k % 5]->Button);
                    break;
                }
        }
        if (screen.RerollOption->ActiveInHierarchy() && Chance(70)) {
            // Tried in this order: free, coins, gems, video. The first price that is shown and
            // takes the tap ends the action.
            for (Engine::Node* price : {static_cast<Engine::Node*>(screen.RerollFREEButton),
                                        static_cast<Engine::Node*>(screen.RerollCOINButton),
                                        static_cast<Engine::Node*>(screen.RerollGEMButton),
                                        static_cast<Engine::Node*>(screen.RerollADButton)})
                if (price->ActiveInHierarchy() && tap_(*price)) return;
        }
        return close();
    }
    // Toward a line: the open cell of the line with the most filled cells.
    static const int lines[12][5] = {{0, 1, 2, 3, 4},      {5, 6, 7, 8, 9},      {10, 11, 12, 13, 14},
                                     {15, 16, 17, 18, 19}, {20, 21, 22, 23, 24}, {0, 5, 10, 15, 20},
                                     {1, 6, 11, 16, 21},   {2, 7, 12, 17, 22},   {3, 8, 13, 18, 23},
                                     {4, 9, 14, 19, 24},   {0, 6, 12, 18, 24},   {20, 16, 12, 8, 4}};
    int best = -1, bestFilled = -1;
    for (const auto& line : lines) {
        int filled = 0, open = -1;
        for (int k : line) {
            const BingoCellData& cell = board[k / 5][k % 5];
            // A cell that is neither filled nor has a category does not count as open. The first
            // open cell of the line is kept.
            if (cell.Completed) ++filled;
            else if (cell.CategoryData && open < 0) open = k;
        }
        // A full line has no open cell and drops out. With cells 0, 1 and 2 filled, the top row
        // scores 3 and offers cell 3, while the left column scores 1 and loses. On a tie the
        // earlier line stays.
        if (open >= 0 && filled > bestFilled) {
            best = open;
            bestFilled = filled;
        }
    }
    if (best < 0 || Chance(10)) return close();
    tap_(*screen._board[best / 5][best % 5]->Button);
}

void AutoplayBingo::Snapshot() {
    const BingoBoard& board = game_.CategoryManager->BingoArray;
    boardCells_ = CellsOf(board);
    for (int k = 0; k < 25; ++k) {
        // The size test comes first, so a board without five rows is stored as all closed instead
        // of being indexed.
        opened_[k] = board.size() == 5 && board[k / 5][k % 5].ChestOpened;
        completed_[k] = board.size() == 5 && board[k / 5][k % 5].Completed;
    }
    solved_ = NativeData::Instance().GetKey<bool>(PrefKeys::BINGO_COMPLETE, false);
}

std::string AutoplayBingo::CheckPayments(int coinsBefore, int gemsBefore) {
    if (!Enabled() || !game_.CategoryManager) return {};
    const BingoBoard& board = game_.CategoryManager->BingoArray;
    if (board.size() != 5) return {};
    // boardCells_ starts empty, so the first board seen also lands here. Chests it already had
    // open become the baseline and are not taken for new payments.
    if (CellsOf(board) != boardCells_) {
        ++boards_;
        Snapshot();
        return {};
    }
    int coins = 0, gems = 0, opened = 0;
    for (int k = 0; k < 25; ++k) {
        const BingoCellData& cell = board[k / 5][k % 5];
        if (cell.Completed && !completed_[k]) ++cellsFilled_;
        if (opened_[k] && !cell.ChestOpened)
            return "the chest of bingo cell " + std::to_string(k) + " closed again after it was paid";
        // Contents are added up over all chests opened since the last look, because the balances
        // show just the sum.
        if (cell.ChestOpened && !opened_[k]) {
            const ChestGrade::Contents contents = BingoChestPayment::ContentsOf(k / 5, k % 5);
            coins += contents.coins;
            gems += contents.gems;
            ++opened;
        }
    }
    const bool solved = NativeData::Instance().GetKey<bool>(PrefKeys::BINGO_COMPLETE, false);
    // Counts the moment the board becomes complete, so two lines closed by the same cell add one.
    if (solved && !solved_) ++lines_;
    // Taken before the returns below, so an opened chest is compared with the balances once and is
    // old news at the next look.
    Snapshot();
    const GameData& record = game_.StorageManager->GameData;
    if (opened == 0) {
        // On the board nothing but a newly opened chest may add coins or gems.
        const bool onBoard = game_.SceneManager->CurrentActiveScene == game_.SceneManager->BingoRewardScene;
        // Only a rise is a fault here, since paying for a new board may lower either balance.
        if (onBoard && (record.Coin > coinsBefore || record.Gem > gemsBefore))
            return "the bingo board added coins or gems without opening a chest";
        return {};
    }
    chests_ += opened;
    // The match must be exact: a chest holding 80 coins has to take a balance of 100 to 180, and
    // both 100 and 260 fail.
    if (record.Coin - coinsBefore != coins || record.Gem - gemsBefore != gems)
        return "bingo chests holding " + std::to_string(coins) + " coins and " + std::to_string(gems) +
               " gems changed the balances by " + std::to_string(record.Coin - coinsBefore) + " coins and " +
               std::to_string(record.Gem - gemsBefore) + " gems";
    return {};
}

std::string AutoplayBingo::Summary() const {
    if (!Enabled()) return {};
    // Begins with a semicolon because the text is appended to the main summary line; with the
    // board off, nothing is added.
    return "; bingo: " + std::to_string(cellsFilled_) + " cells, " + std::to_string(lines_) + " lines, " +
           std::to_string(chests_) + " chests, " + std::to_string(boards_) + " boards";
}
