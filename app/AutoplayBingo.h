#pragma once
#include <array>
#include <functional>
#include <string>

namespace Engine {
class Node;
}
class BingoThumb;
class GameManager;

// The daily bingo part of autoplay, used while the board is switched on:
// from the home screen it opens the board now and then (always when chests
// wait); on an unsolved board it plays the open cell of the fullest line;
// on a solved one it opens every chest (sometimes with a double tap, and
// sometimes taps an open chest again), then takes a new board or leaves.
// Each frame it checks that every chest newly marked opened raised the
// balances by exactly its contents, and that no chest pays twice.
class AutoplayBingo {
public:
    using TapFunction = std::function<bool(Engine::Node&)>;

    AutoplayBingo(GameManager& game, TapFunction tap);

    // Whether the board is switched on for this run.
    bool Enabled() const;
    // On a screen with the thumbnail: true when it tapped it (always while
    // chests wait, else now and then).
    bool PlayThumb(BingoThumb* thumb);
    // On the board screen: one action.
    void PlayBoard();
    // Whether a level-selection tile shows a bingo cell marker.
    static bool MarksACell(Engine::Node& tile);
    // Checks the payments of the frame; a broken rule is returned as text.
    std::string CheckPayments(int coinsBefore, int gemsBefore);

    std::string Summary() const;

private:
    // Remembers the board as it is now (after a new board or a load).
    void Snapshot();

    GameManager& game_;
    TapFunction tap_;
    std::string boardCells_;  // the stored categories of the board last seen
    std::array<bool, 25> opened_{};
    std::array<bool, 25> completed_{};
    bool solved_ = false;
    int cellsFilled_ = 0;
    int lines_ = 0;
    int chests_ = 0;
    int boards_ = 0;
};
