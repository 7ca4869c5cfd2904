#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "content/CategoryData.h"
#include "economy/Opacity.h"
#include "engine/scene/Node.h"
#include "engine/task/TaskHandle.h"
#include "play/CategoryItemHardMode.h"

namespace Engine {
class Button;
class Image;
class Text;
class Task;
class Tween;
}  // namespace Engine

// One category tile: the category's icon and name on a rounded tile, with
// its price badge, padlock, completed tick, newly-unlocked burst and daily
// bingo marker. On the level selection it lands with a slot-machine spin;
// on the full list it shows what playing the category costs.
class CategoryItem : public Engine::Node {
public:
    static constexpr float Width = 300;
    static constexpr float Height = 340;
    // The faded look of locked and completed tiles.
    static constexpr float FadedAlpha = 0.4f;
    // The spin: the body drops, the name rises and fades, names cycle.
    static constexpr float SlotMoveSeconds = 0.25f;
    static constexpr float SlotStepSeconds = 0.1f;
    static constexpr float BodyDropY = -40;
    static constexpr float LabelRiseY = 50;
    // At most this many names are cycled, twice when fewer than seven.
    static constexpr int MaxSlotNames = 10;

    explicit CategoryItem(std::string name);

    // Shows `categoryData`: name, icon, price badge when `cost` is above 0,
    // faded when `locked` or `completed`, the tick when `completed`, the
    // padlock when `showlock`. Markers are hidden.
    void Load(const CategoryData& categoryData, int cost, bool locked, bool showlock, bool completed);
    // The slot animation ending on `item`; input is released when it lands.
    void ShowSlot(const CategoryData& item, bool locked);
    // Shows the marker of the category's cell on today's bingo board; true
    // when shown. There is no board yet, so it stays hidden.
    bool BingoPosShow(bool moveLeft);
    // Marks the tile (once) if its category is the one just unlocked.
    void LatestUnlockCheck();

    int Cost() const { return _costToPlay; }
    bool IsLocked() const { return _locked; }
    bool IsCompleted() const { return _completed; }
    bool IsSpinning() const;

    // The names the spin cycles through for these active categories: up to
    // ten of them in a shuffled order, that order twice when fewer than seven.
    static std::vector<CategoryData> SlotSequence(const std::vector<CategoryData>& active);
    // How long input stays off after a spin starts, for `activeCount` categories.
    static float SlotSeconds(int activeCount);

    // Told when the tile is tapped.
    std::function<void(CategoryItem&)> OnClick;

    Engine::Button* Rectangle = nullptr;
    Engine::Image* Icon = nullptr;
    Engine::Text* Label = nullptr;
    Engine::Button* Button = nullptr;
    CategoryData Data;
    Engine::Image* LatestImage = nullptr;
    Engine::Text* LatestLabel = nullptr;
    Engine::Node* CostObj = nullptr;
    Engine::Text* CostValueText = nullptr;
    Engine::Image* LockUI = nullptr;
    Engine::Node* BingoPosUI = nullptr;
    Engine::Text* BingoPosRowText = nullptr;
    Engine::Text* BingoPosColText = nullptr;
    Engine::Image* CompletedImage = nullptr;
    ::Opacity Opacity;
    CategoryItemHardMode HardMode;

private:
    // Name and icon of a category, nothing else.
    void ShowCategory(const CategoryData& category);
    void StopSlot();
    // The cycling names, then the landing.
    Engine::Task SlotRoutine(CategoryData item, bool locked, std::vector<CategoryData> sequence);
    void Land();
    std::shared_ptr<Engine::Tween> FadeLabel(float alpha, float duration);

    Engine::Node* labelSlot_ = nullptr;
    int _costToPlay = 0;
    bool _locked = false;
    bool _completed = false;
    Engine::TaskHandle slot_;
    std::vector<std::shared_ptr<Engine::Tween>> slotTweens_;
};
