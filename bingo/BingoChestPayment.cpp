/*
 * Moves a chest's reward into the player record and marks its cell opened, in an order that lets
 * an interrupted run be sorted out later. Pay writes the note, saves the record, stores the board
 * and only then removes the note. Settle, finding a note still there, compares its totals with the
 * record and corrects the board text to match.
 */
#include "bingo/BingoChestPayment.h"

#include <sstream>

#include "bingo/BingoBoardText.h"
#include "content/CategoryManager.h"
#include "engine/core/Log.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/save/StorageManager.h"

namespace {
constexpr int Centre = BingoBoardText::CentreCell;
}

ChestGrade::Contents BingoChestPayment::ContentsOf(int row, int col) {
    const int grade = row * 5 + col == Centre ? ChestGrade::Gold : ChestGrade::Purple;
    ChestGrade::Contents contents = ChestGrade::OfGrade(grade);
    if (NativeData::Instance().GetKey<bool>(PrefKeys::BINGO_X2, false)) {
        contents.coins *= 2;
        contents.gems *= 2;
    }
    return contents;
}

bool BingoChestPayment::Pay(CategoryManager& categories, StorageManager& storage, int row, int col,
                            ChestGrade::Contents& paid) {
    NativeData& prefs = NativeData::Instance();
    // An absent board is an empty array, so the size check has to come before the indexing below.
    if (categories.BingoArray.size() != 5 || row < 0 || row > 4 || col < 0 || col > 4) return false;
    BingoCellData& cell = categories.BingoArray[row][col];
    if (!prefs.GetKey<bool>(PrefKeys::BINGO_COMPLETE, false) || !cell.Completed || cell.ChestOpened) return false;

    paid = ContentsOf(row, col);
    GameData& record = storage.GameData;
    std::ostringstream note;
    // The note holds the totals after payment, not the amounts: cell 7 paying 20 coins and 1 gem
    // onto 100 and 4 gives "7,120,5". It must be stored before the record changes.
    note << cell.Number() << ',' << record.Coin + paid.coins << ',' << record.Gem + paid.gems;
    prefs.SetKey(NoteKey, note.str());
    record.Coin += paid.coins;
    record.Gem += paid.gems;
    if (!storage.SaveData())
        Engine::Log::Error("The bingo chest's coins and gems could not be saved; they are kept for the next save");
    cell.ChestOpened = true;
    categories.SaveBingoBoard();
    prefs.DeleteKey(NoteKey);
    return true;
}

void BingoChestPayment::Settle(const StorageManager& storage) {
    NativeData& prefs = NativeData::Instance();
    if (!prefs.HasKey(NoteKey)) return;
    const std::string note = prefs.GetKey<std::string>(NoteKey, std::string());
    int cell = -1;
    long long coins = 0, gems = 0;
    char comma1 = 0, comma2 = 0;
    std::istringstream in(note);
    in >> cell >> comma1 >> coins >> comma2 >> gems;
    // A note cut off early, such as "7,120", leaves the stream failed and is caught here; the
    // range check guards the array index below.
    if (!in || comma1 != ',' || comma2 != ',' || cell < 0 || cell >= BingoBoardText::CellCount) {
        Engine::Log::Error("An unreadable bingo chest note \"" + note + "\" is dropped");
        prefs.DeleteKey(NoteKey);
        return;
    }
    const GameData& record = storage.GameData;
    // Both totals must match exactly, so this has to run before anything else changes the player's
    // coins or gems.
    const bool saved = record.Coin == coins && record.Gem == gems;
    const std::string text = prefs.GetKey<std::string>(PrefKeys::BINGO_BOARD_STR, std::string());
    // A board text that cannot be read is left alone, and the note is still removed at the end.
    if (auto cells = BingoBoardText::Read(text)) {
        // The record decides: the chest counts as opened exactly when its
        // coins and gems reached the save file.
        if ((*cells)[cell].ChestOpened != saved) {
            (*cells)[cell].ChestOpened = saved;
            prefs.SetKey(PrefKeys::BINGO_BOARD_STR, BingoBoardText::Write(*cells));
        }
    }
    Engine::Log::Info(std::string("A bingo chest cut short was settled: ") +
                      (saved ? "it was paid and is now marked opened" : "it was not paid and can be opened again"));
    prefs.DeleteKey(NoteKey);
}
