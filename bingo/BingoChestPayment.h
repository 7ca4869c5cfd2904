#pragma once
#include <string>

#include "rewards/ChestGrade.h"

class CategoryManager;
class StorageManager;

// Pays the chest of one filled bingo cell. The coins and gems go into the
// player record and the cell is marked opened in the same step, so the
// flying items only show a reward already kept. The save file and the
// preference store cannot be written at once: a note in the preference
// store brackets the payment, and the next board check settles it from the
// save file (saved: the cell is marked opened; not saved: the chest can be
// opened again). A kill at any moment neither loses nor repeats the reward.
class BingoChestPayment {
public:
    // The plain preference key of the note: "cell,coinsAfter,gemsAfter".
    static inline const std::string NoteKey = "bingo_chest_pending";

    // What the chest of the cell at `row`, `col` holds: the centre a gold
    // chest, every other cell a purple one, doubled while BINGO_X2 is set.
    static ChestGrade::Contents ContentsOf(int row, int col);
    // Pays the closed chest of a filled cell of a solved board and marks it
    // opened; false (nothing paid) when the cell is not such a cell.
    static bool Pay(CategoryManager& categories, StorageManager& storage, int row, int col,
                    ChestGrade::Contents& paid);
    // Settles a note left by a payment cut short; run before the board is
    // read. Works on the stored board text.
    static void Settle(const StorageManager& storage);
};
