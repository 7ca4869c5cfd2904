#pragma once
#include <vector>

#include "content/CategoryData.h"
#include "play/BgHardMode.h"
#include "shell/Transitionable.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
class Badge;
class BingoThumb;
class CategoryItem;
class GemPriceButton;

// The level selection before each ordinary level: six category tiles
// rolled from the active categories and landed with a slot-machine spin.
// From here the player re-rolls the six (for gems), plays the last category
// again, unlocks the category offered early, switches hard mode (once it is
// unlocked), opens the full list, or, while a weekend event runs, goes to
// the event.
class LevelSelectScene : public Transitionable {
public:
    static constexpr int TileCount = 6;

    LevelSelectScene();

    // Fills the screen at the start of its slide in: the rolled six at once
    // (the spin at the end of the slide replaces them), the play-again, the
    // hard-mode switch and look, the offered unlock and the event button.
    void Load();
    // Rolls six new categories with the slot spin, input off until the
    // tiles land; `startup` when the router calls it at the end of the slide.
    void OnReRoll(bool startup);
    // A tile: the level of that category, free.
    void OnCategoryClick(const CategoryData& categoryData);
    // Plays the last played category again.
    void OnAutoRacing();
    // Opens the full list with the active categories and the six rolled.
    void OnViewAllCategories();
    // Opens the category offered for early unlocking and plays it.
    void OnUnlockAvailableCategory();
    // Rebuilds the category piles and fetches both active lists again.
    void UpdateActiveCategories();
    // Switches hard mode on or off: backdrop, tile look, stored choice.
    void AlterHardMode();

    void OnEnable() override;
    void OnFocusEnable() override;
    void OnFocusDisable() override;

    // Whether the six shown come from the hard-mode list: hard mode unlocked
    // and switched on.
    bool PlayingHardMode() const;
    // The six rolled for the current mode (drawn when none are).
    const std::vector<CategoryData>& RolledForCurrentMode();
    const std::vector<CategoryData>& ActiveCategories() const { return _activeCategories; }
    const std::vector<CategoryData>& ActiveHardmodeCategories() const { return _activeHardmodeCategories; }

    std::vector<CategoryItem*> CategoryItems;
    Engine::Node* AutoRacingHolder = nullptr;
    Engine::Node* AutoRacingHolder2 = nullptr;
    Engine::Image* AutoRacingButtonImage = nullptr;
    Engine::Image* AutoRacingButtonImage2 = nullptr;
    Engine::Text* AutoRacingButtonText = nullptr;
    Engine::Text* AutoRacingButtonText2 = nullptr;
    ::Badge* Badge = nullptr;
    ::BingoThumb* BingoThumb = nullptr;
    Engine::Button* NextButton = nullptr;
    Engine::Image* Background = nullptr;
    ::BgHardMode BgHardMode;
    Engine::Button* HardMode = nullptr;
    Engine::Node* HardModeOn = nullptr;
    Engine::Node* HardModeOff = nullptr;
    GemPriceButton* ReRollButton = nullptr;
    Engine::Button* ViewAllButton = nullptr;
    GemPriceButton* UnlockButton = nullptr;

private:
    // The active lists of the category manager; a category used up during
    // this run (its questions loaded and fewer than five unplayed) makes the
    // piles rebuild first, so it is never offered.
    void FetchActiveCategories();
    // The backdrop and the six tiles in the look of `on`.
    void ApplyHardModeLook(bool on);
    void ShowPlayAgain();
    void ShowOfferedUnlock();
    // Lays out the first `shown` tiles in centred rows of three.
    void PlaceTiles(int shown);
    // A play-again layout: its button, icon and name.
    Engine::Node* AddPlayAgain(const std::string& name, bool hardLook, Engine::Image*& icon, Engine::Text*& text);

    std::vector<CategoryData> _activeCategories;
    std::vector<CategoryData> _activeHardmodeCategories;
    std::vector<CategoryData> _randomCategories;
    std::vector<CategoryData> _randomHardmodeCategories;
};
