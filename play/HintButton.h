#pragma once
#include <functional>
#include <memory>
#include <string>

#include "economy/Opacity.h"
#include "engine/scene/Button.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
class GemButtonActivity;
class HintGemLow;
struct PresetDataSO;

// One hint control of the question screen: the round hint picture with its
// gem price badge below, paid through a gem spend behaviour before the hint
// runs. A used or unavailable hint is shown faded and does not react.
class HintButton : public Engine::Button {
public:
    static constexpr float Size = 180;
    // The faded look of a used or unavailable hint.
    static constexpr float FadedAlpha = 0.4f;

    // A hint control named `name` showing the hint picture `picture`.
    HintButton(std::string name, const std::string& picture);

    // Prices the button by the preset `cost` and makes `apply` run once the
    // gems are paid; called once the button is owned by the scene.
    void SetUp(PresetDataSO& cost, std::function<void()> apply);

    // Available: interactable and faded in, at once.
    void MakeAvailable();
    // Used or unavailable: not interactable and faded out, at once.
    void MakeUnavailable();

    Engine::Image* PriceBadge = nullptr;
    Engine::Text* CostLabel = nullptr;
    ::Opacity Opacity;
    std::shared_ptr<GemButtonActivity> Activity;
    HintGemLow* GemLow = nullptr;
};
