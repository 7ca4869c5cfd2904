#pragma once
#include "bingo/BingoCellData.h"
#include "shell/CommonDialog.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// Offers to play the category of an open bingo cell. Playing remembers the
// cell (BINGO_CELL_PLAY), so the level's end fills that very cell even when
// the category sits on others too.
class BingoCatPlayDialog : public CommonDialog {
public:
    BingoCatPlayDialog();

    void Show(const BingoCellData& cell);
    void Hide();
    void OnPlayClick();

    Engine::Text* TitleLabel = nullptr;
    Engine::Image* IconImage = nullptr;
    BingoCellData _bingoData;
};
