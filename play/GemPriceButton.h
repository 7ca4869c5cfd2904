#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Button.h"

namespace Engine {
class Text;
class Image;
}  // namespace Engine
class GemButtonActivity;
struct PresetDataSO;

// A gem-priced button of the selection screens: an optional picture and
// caption on the left, the gem and the price on the right, read from its
// preset each time it is shown. The tap first asks CanBuy (so a purchase
// that could not be used is never paid), then the gem spend behaviour takes
// the gems, saves and drops them into the button, and only then OnBought
// runs. A price of 0 shows "Free" without the gem and buys at once.
class GemPriceButton : public Engine::Button {
public:
    GemPriceButton(std::string name, PresetDataSO& price, const std::string& caption, const std::string& picture,
                   Engine::Vec2 size);

    // Checked on every tap before anything is paid; false ends the tap.
    std::function<bool()> CanBuy;
    // Runs once the gems are paid.
    void OnBought(std::function<void()> action);
    // Writes the current price (and hides the gem when it is free).
    void Refresh();
    // The price now.
    int Price() const;

    void OnEnable() override { Refresh(); }

    std::shared_ptr<GemButtonActivity> Activity;
    Engine::Text* Caption = nullptr;
    Engine::Text* CostLabel = nullptr;
    Engine::Image* GemIcon = nullptr;
    Engine::Image* Picture = nullptr;

private:
    void Tap();
};
