#pragma once
#include "content/CategoryData.h"
#include "shell/CommonDialog.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
class CategoryItem;
class GemPriceButton;

// The dialog of a used-up category on the full list: its name, icon, the
// stars and gold chests earned in it, and a reset that makes it playable
// again from the start: free, or for gems when the reset has a price.
class CategoryResetDialog : public CommonDialog {
public:
    CategoryResetDialog();

    // Shows the dialog for a completed tile.
    void Show(const CategoryItem& item);
    void Hide();
    // Resets the category and goes back to the level selection.
    void OnReset();

    Engine::Text* CategoryNameTxt = nullptr;
    Engine::Image* CategoryIconImg = nullptr;
    Engine::Text* StarCountTxt = nullptr;
    Engine::Text* GoldChestCount = nullptr;
    Engine::Button* ResetButton = nullptr;
    GemPriceButton* ResetCostButton = nullptr;
    CategoryData Data;

private:
    bool used_ = false;
};
