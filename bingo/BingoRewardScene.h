#pragma once
#include <memory>
#include <vector>

#include "bingo/BingoCellData.h"
#include "play/HandlerList.h"
#include "shell/Transitionable.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
class AdButtonActivity;
class BingoCatCell;
class BingoCatPlayDialog;
class GemPriceButton;

// The daily bingo board screen: 25 cells, the overlay of the winning line,
// the play offer for an open cell and, once every chest of a solved board is
// open, the offer of a new board at the remotely set price. It returns to
// the screen it was opened from.
class BingoRewardScene : public Transitionable {
public:
    // Cell pitch on screen (180-unit cells, gap 8) and the board's centre.
    static constexpr float CellPitch = 188;
    static constexpr float BoardY = 14;
    // The rewarded-video placement of the paid new board.
    static inline const char* RerollPlacement = "BINGO_REROLL";

    // Raised when a new board was taken, so every thumbnail redraws.
    static HandlerList OnRerollDone;

    BingoRewardScene();
    ~BingoRewardScene() override;

    // Builds and shows the board; `scene` is the screen the close goes back to.
    void Load(Transitionable* scene);
    // Loads again while the screen is visible (the x2 offer was taken).
    void ReLoad();
    // Leaves the screen.
    void close();
    // Takes a new board, once its price is paid.
    void OnRerollClick();
    // Offers the play dialog for an open cell.
    void OnCategoryClick(const BingoCellData& cell);
    // Offers a new board once every chest of the solved board is open.
    void OnChestOpened();

    void Update(float deltaSeconds) override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Node* BoardUI = nullptr;
    Engine::Image* DiagonalRightLine = nullptr;
    Engine::Image* DiagonalLeftLine = nullptr;
    Engine::Image* HorizontalLine = nullptr;
    Engine::Image* VerticalLine = nullptr;
    Engine::Node* RerollOption = nullptr;
    Engine::Text* RerollTimerTxt = nullptr;
    Engine::Button* RerollADButton = nullptr;
    Engine::Button* RerollCOINButton = nullptr;
    GemPriceButton* RerollGEMButton = nullptr;
    Engine::Button* RerollFREEButton = nullptr;
    Engine::Text* NoBoardText = nullptr;
    ::BingoCatPlayDialog* BingoCatPlayDialog = nullptr;
    std::vector<std::vector<BingoCatCell*>> _board;
    Transitionable* _scene = nullptr;
    bool _rerollDone = false;

private:
    void BuildRerollOption();
    // Places and shows the overlay of the line through the selected cells.
    void ShowLine();
    // The video price button says whether a video can be had now.
    void RefreshVideoButton();

    // The close slide has begun: a second tap on close does nothing.
    bool leaving_ = false;
    std::unique_ptr<AdButtonActivity> videoActivity_;
    int categoryListener_ = 0;
    int chestListener_ = 0;
};
