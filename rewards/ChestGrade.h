#pragma once
#include <string>

// The four chest grades and what each holds. A grade is an index into every
// per-grade table: 0 wood, 1 silver, 2 gold, 3 purple. A level's stars pick
// the grade (0–49 wood, 50–74 silver, 75 and more gold; purple is the bingo
// line's chest). Contents are fixed by the tuning presets and read at the
// moment a chest is loaded, so remote configuration reaches them.
class ChestGrade {
public:
    static constexpr int Wood = 0;
    static constexpr int Silver = 1;
    static constexpr int Gold = 2;
    static constexpr int Purple = 3;
    static constexpr int Count = 4;
    // The bonus chest is drawn with the silver pictures.
    static constexpr int BonusPicture = Silver;

    // The star totals at which the better grades begin.
    static constexpr int SilverFrom = 50;
    static constexpr int GoldFrom = 75;

    // Coins and gems of one chest.
    struct Contents {
        int coins = 0;
        int gems = 0;
    };

    // The grade a level of `totalScore` stars earns.
    static int ForStars(int totalScore);
    // What a chest of `grade` holds ("BaseCoinValuesPreset" and
    // "BaseGemValuesPreset" at that index); a grade outside the tables is
    // logged and holds nothing.
    static Contents OfGrade(int grade);
    // What a bonus chest holds ("BonusChestCoin", "BonusChestGem").
    static Contents Bonus();
};
