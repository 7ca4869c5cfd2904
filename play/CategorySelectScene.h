#pragma once
#include <vector>

#include "content/CategoryData.h"
#include "shell/Transitionable.h"

namespace Engine {
class ScrollView;
}
class BingoThumb;
class CategoryItem;
class CategorySelectDialog;
class CategoryResetDialog;
struct PresetDataSO;

// The full list of categories, three tiles a row in a scrolling list, in
// four groups: the six rolled on the level selection (free), the other
// active ones (a gem price to play), those not unlocked yet (a gem price to
// unlock and play, faded) and the used-up ones (faded, ticked; they open the
// reset dialog). The tiles are made once per run and reloaded on each visit.
class CategorySelectScene : public Transitionable {
public:
    static constexpr int Columns = 3;
    static constexpr float RowPitch = 302;
    static constexpr float TileScale = 0.8f;
    static constexpr float ColumnPitch = 300;
    // Room the list keeps below the last row.
    static constexpr float BottomPadding = 40;

    CategorySelectScene();

    // Fills the tiles for the active categories and the six rolled ones.
    void Load(const std::vector<CategoryData>& activeCategories, const std::vector<CategoryData>& rolledCategories);
    // A tile: the reset dialog for a used-up category, the category dialog
    // for a priced or locked one, else straight into its level.
    void OnCategoryClick(CategoryItem& categoryItem);
    // Back to the level selection (this list leaves to the right).
    void Close();

    // The list's height for `availableCount` browsable categories: whole
    // rows of three at 302 units plus 300; a list that holds more rows than
    // that (used-up categories come on top) grows to keep its last row in reach.
    static float ContainerHeight(int availableCount, int tilesShown);

    // The tiles shown now, from the top.
    int ShownCount() const { return shown_; }
    const std::vector<CategoryItem*>& Tiles() const { return _list; }

    Engine::Node* Content = nullptr;
    Engine::ScrollView* List = nullptr;
    // The price of playing the last played category again from the list.
    PresetDataSO* AutoRacingCostPreset = nullptr;
    ::CategorySelectDialog* CategorySelectDialog = nullptr;
    ::CategoryResetDialog* CategoryResetDialog = nullptr;
    ::BingoThumb* BingoThumb = nullptr;

private:
    // A tile for every visible category of the content list not made yet.
    void CreateTiles();
    // Tile `index` from the top takes its row and column place.
    void Place(CategoryItem& tile, int index) const;

    std::vector<CategoryItem*> _list;
    int shown_ = 0;
};
