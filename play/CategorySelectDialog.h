#pragma once
#include "content/CategoryData.h"
#include "shell/CommonDialog.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
class CategoryItem;
class CategorySelectScene;
class GemPriceButton;

// The dialog of a priced tile on the full list: the category's name and
// icon with one gem-priced button: play it, play it again (the last played
// one), or, when it is not unlocked yet, unlock and play it. The network is
// checked before any gems are taken; without one the player goes back to
// the level selection with the no-network dialog and pays nothing.
class CategorySelectDialog : public CommonDialog {
public:
    explicit CategorySelectDialog(CategorySelectScene& owner);

    // Shows the dialog for a tile of the list.
    void Show(const CategoryItem& item);
    void Hide();
    // After the play or play-again price is paid: starts the category.
    void OnPlayClick();
    // After the unlock price is paid: unlocks the category and starts it.
    void OnUnlockCategoryClick();

    Engine::Text* TitleTxt = nullptr;
    Engine::Image* IconImg = nullptr;
    Engine::Text* SubInfoTxt = nullptr;
    // The invitation shown instead of the sub-text on an open category.
    Engine::Text* PromptTxt = nullptr;
    GemPriceButton* PlayButton = nullptr;
    GemPriceButton* PlayAutoButton = nullptr;
    GemPriceButton* UnLockButton = nullptr;
    CategoryData _categoryData;

    // The sub-text of a category that unlocks at `level`.
    static std::string UnlockText(int level);

private:
    // Whether a priced button may take its gems: only with a network, and
    // once per opening. Without a network the no-network path runs instead.
    bool MayBuy();
    // Closes, refreshes the level selection, goes back to it and tells the
    // player there is no network.
    void LeaveWithoutNetwork();

    CategorySelectScene& owner_;
    bool used_ = false;
};
