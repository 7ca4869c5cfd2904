#pragma once
#include <memory>
#include <string>

#include "bingo/BingoCellData.h"
#include "bingo/CellHandlerList.h"
#include "economy/Opacity.h"
#include "engine/scene/Node.h"
#include "play/HandlerList.h"

namespace Engine {
class Button;
class Image;
class Text;
class Tween;
}  // namespace Engine
class AnimatedChest;

// One cell of the bingo board screen. An open cell shows its category's
// icon and name and offers the category when tapped (OnCategoryClick). A
// filled cell shows its chest: the centre a gold one, the others purple;
// a cell filled since the board was last seen first shows its face, which
// shrinks away to reveal the chest. On a solved board a closed chest opens
// on a tap and pays once: coins and gems are kept and the cell marked
// opened at the tap, then the opening plays and the amounts fly to the top
// bar (OnChestOpened is raised at once).
class BingoCatCell : public Engine::Node {
public:
    static constexpr float Size = 180;
    static constexpr float ChestSize = 200;
    static constexpr float FrameDelay = 0.02f;

    static CellHandlerList<const BingoCellData&> OnCategoryClick;
    static HandlerList OnChestOpened;

    explicit BingoCatCell(std::string name = "BingoCatCell");

    // Shows the cell for `data`; `solved` is the board's line state and
    // `justSolvedPos` the trail of cells filled since the board was last seen.
    void Load(const BingoCellData& data, bool solved, const std::string& justSolvedPos);
    // The cell's tap.
    void OnClick();

    // Whether the cell's chest waits to be opened.
    bool ChestWaiting() const;

    Engine::Node* CategoryUI = nullptr;
    Engine::Image* CategoryBackground = nullptr;
    Engine::Image* CategoryImage = nullptr;
    Engine::Text* CategoryName = nullptr;
    Engine::Image* DoneBackground = nullptr;
    AnimatedChest* GoldenChest = nullptr;
    AnimatedChest* PurpleChest = nullptr;
    Engine::Image* DoubleGO = nullptr;
    Engine::Button* Button = nullptr;
    ::Opacity Opacity;
    BingoCellData Data;

private:
    // Shows the face over the chest and shrinks it away after a moment.
    void RevealChest();
    // After the opening: the coins, then the gems, fly to the top bar.
    void FlyRewards(int coins, int gems);

    bool _solved = false;
    bool opening_ = false;
    std::vector<std::shared_ptr<Engine::Tween>> revealTweens_;
};
