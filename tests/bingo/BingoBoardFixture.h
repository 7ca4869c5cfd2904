#pragma once
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/AnalyticsLog.h"
#include "tests/content/CategoryManagerFixture.h"

// A category manager over open categories numbered 1..8 (none of them on the
// device, so each counts 200 unplayed questions), with helpers to store a
// board laid out by the test and to read the analytics events sent.
class BingoBoardFixture : public CategoryManagerFixture {
protected:
    void SetUp() override {
        CategoryManagerFixture::SetUp();
        std::vector<CategoryData> categories;
        for (int index = 1; index <= 8; ++index) categories.push_back(Category(index));
        Use(categories);
        for (int index = 1; index <= 8; ++index) Record().AddAvailableCategoryIndexes(index);
        manager->UpdateCategoryPile();
    }

    static CategoryData Category(int index) {
        CategoryData category;
        category.Index = index;
        category.Name = "cat" + std::to_string(index);
        category.Key = "key_cat" + std::to_string(index);
        category.DisplayName = "Cat " + std::to_string(index);
        return category;
    }

    // Stores and loads a board of the given 25 category numbers (the centre's
    // is ignored), open except for the centre.
    void StoreBoard(const std::vector<int>& indexes) {
        std::string text;
        for (int k = 0; k < 25; ++k) {
            if (k) text += '|';
            text += k == 12 ? "0,1,0,0" : std::to_string(indexes[k]) + ",0,0,0";
        }
        Prefs().SetKey(PrefKeys::BINGO_BOARD_STR, text);
        Prefs().SetKey(PrefKeys::BINGO_COMPLETE, false);
        manager->LoadBingoBoard();
    }

    // A board where cell k holds category k % 8 + 1.
    void StoreRepeatingBoard() {
        std::vector<int> indexes;
        for (int k = 0; k < 25; ++k) indexes.push_back(k % 8 + 1);
        StoreBoard(indexes);
    }

    // A finished level started from cell `number` on the board screen.
    void FillChosen(int number) {
        Prefs().SetKey(PrefKeys::BINGO_CELL_PLAY, std::to_string(number / 5) + "," + std::to_string(number % 5));
        manager->UpdateBingoBoard(*Cell(number).CategoryData);
    }

    std::vector<std::string> Pieces() const {
        std::vector<std::string> pieces;
        std::string text = NativeData::Instance().GetKey<std::string>(PrefKeys::BINGO_BOARD_STR, std::string());
        size_t start = 0;
        for (size_t at; (at = text.find('|', start)) != std::string::npos; start = at + 1)
            pieces.push_back(text.substr(start, at - start));
        pieces.push_back(text.substr(start));
        return pieces;
    }

    int CountOf(const std::string& event) const {
        int count = 0;
        std::ifstream in(AnalyticsLog::FilePath());
        for (std::string line; std::getline(in, line);)
            if (nlohmann::json::parse(line)["name"] == event) ++count;
        return count;
    }

    BingoCellData& Cell(int number) { return manager->BingoArray[number / 5][number % 5]; }
};
