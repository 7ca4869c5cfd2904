#pragma once
#include <functional>
#include <optional>
#include <utility>

#include "shell/Transitionable.h"
#include "rewards/ChestSceneButtons.h"

namespace Engine {
class Button;
class Image;
class Text;
class Tween;
}  // namespace Engine
class AnimatedChest;
class ChestWinnings;

// The screen that grants the chest of a level below 75 stars (wood from 25,
// silver from 50; a bonus wheel can lift the total). The chest is paid and
// saved the moment the screen loads; the tap that opens it is only the
// show: the opening frames, the amounts rising and flying to the top bar,
// and the next-level and home buttons sliding in.
class ClaimChestScene : public Transitionable {
public:
    static constexpr float ChestY = 130;
    static constexpr float TapLabelY = -330;
    static constexpr float ButtonsDelay = 2.0f;

    ClaimChestScene();

    // Pays the chest of the current star total and shows it closed. The
    // chest of one finished level is paid once, however often the screen
    // is asked for.
    void Load();
    // The closed chest bouncing, waiting for a tap anywhere.
    void ShowClosedChest();
    // Opens the chest (once per visit) and shows what it held.
    void ShowOpenChest();
    // One amount rising out of the chest (the shared rising animation).
    void ShowValue(Engine::Node& element, Engine::Vec2 position, int value, std::function<void()> onComplete);
    void OnNextLevelSuccess();
    void OnHomeOnClick();
    void UpdateBg();

    int CoinCount() const { return _coinCount; }
    int GemCount() const { return _gemCount; }

    Engine::Button* Background = nullptr;
    Engine::Button* NextLevelButton = nullptr;
    Engine::Button* HomeButton = nullptr;
    Engine::Node* TapLabel = nullptr;
    Engine::Node* Coin = nullptr;
    Engine::Node* Gem = nullptr;
    Engine::Image* BackgroundImage = nullptr;
    // The amounts won, kept under the opened chest until the player goes on.
    ::ChestWinnings* Winnings = nullptr;
    ::AnimatedChest* AnimatedChest = nullptr;

private:
    void StopBounce();

    ChestSceneButtons buttons_;
    Engine::Text* title_ = nullptr;
    std::shared_ptr<Engine::Tween> bounce_;
    int _coinCount = 0;
    int _gemCount = 0;
    // The finished level whose chest was paid last: its mode and level counter.
    std::optional<std::pair<int, int>> paidLevel_;
};
