#pragma once
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Vec2.h"
#include "shell/Transitionable.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
class Tween;
}  // namespace Engine
class ChestWinnings;

// The daily bonus screen, offered once a UTC day to a returning player: a
// bouncing chest of a random grade that opens on a tap and pays its coins
// and gems (credited and saved at the tap; the burst, the rising amounts
// flying into the top bar and the amounts kept under the open chest until
// the player goes on only show them), tomorrow's chest with the time left
// until it, and a button to go on.
class DailyBonusScene : public Transitionable {
public:
    static constexpr int GradeCount = 3;
    static constexpr float BounceSeconds = 1.7f;
    static constexpr float ShakeSeconds = 1.0f;

    DailyBonusScene();

    // Prepares the screen, stores the next due moment and keeps `callback`
    // (run when the player leaves).
    void Load(std::function<void()> callback);
    void OnChestClick();
    void OnDone();
    // A grade: wood 50 %, silver 25 %, gold 25 %.
    static int GetRandomChest();
    // The grade for a draw r in 0..99.
    static int GradeForDraw(int r);
    // "In 9h 5m": the hours and minutes until `next`, a started minute counted whole.
    static std::string TimerText(std::chrono::system_clock::time_point now, std::chrono::system_clock::time_point next);
    // The rising amount of one currency, from the chest to `position`.
    void ShowValue(Engine::Node& element, Engine::Vec2 position, int value, std::function<void()> onComplete);

    int ChestIndex() const { return _chestIndex; }

    Engine::Button* Chest1 = nullptr;
    Engine::Image* Chest1_Icon = nullptr;
    Engine::Node* Chest1_Gem = nullptr;
    Engine::Node* Chest1_Coin = nullptr;
    Engine::Node* TapLabel = nullptr;
    Engine::Node* Chest2 = nullptr;
    Engine::Image* Chest2_Icon = nullptr;
    Engine::Text* Chest2_Timer = nullptr;
    Engine::Button* DoneButton = nullptr;
    // What today's chest gave, kept under it until the player goes on.
    ::ChestWinnings* Winnings = nullptr;
    std::array<std::shared_ptr<Engine::Sprite>, GradeCount> ClosedChestSprites{};
    std::array<std::shared_ptr<Engine::Sprite>, GradeCount> OpenChestSprites{};

private:
    void OnShakeEnded(int coins, int gems);
    void StopTweens();

    int _chestIndex = 0;
    std::function<void()> _callback;
    std::shared_ptr<Engine::Tween> bounce_;
    std::shared_ptr<Engine::Tween> shake_;
};
