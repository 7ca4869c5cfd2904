#pragma once
#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine
class BalanceCountUp;
class IconValue;
struct PresetDataSO;
struct SafeArea;

// The strip along the top of the screen: the player's coins and gems, the
// menu control, and on the question screen the countdown and the level's
// stars. Screens choose one of three layouts (default, game, store); the
// coin and gem numbers count to the player record's balances when asked.
class TopBarPanel : public Engine::Node {
public:
    static constexpr float BarHeight = 200;

    TopBarPanel();
    ~TopBarPanel() override;

    // Writes the record's balances at once (after the player record is loaded).
    void Initialize();
    // Shows the record's balances at once, stopping any count.
    void Refresh();
    // Count the shown coins / gems to the record's balance and log the
    // balance milestones reached.
    void UpdateCoin();
    void UpdateGem();
    // Shows the running level's stars.
    void UpdateStar();

    // The three layouts; each also shows the bar.
    // Game: countdown, stars and gems (hints are paid in gems); no menu.
    void ShowAsGame();
    // Default: coins, gems and the menu control.
    void ShowAsDefault();
    // Store: coins, gems and the store's close control.
    void ShowAsStore();
    // Opens / closes the store panel, switching to its layout and back. The
    // coin and gem fields open it too, in the default layout only.
    void OnStoreShow();
    void OnStoreHide();

    // Shows the notes on the coin and gem fields while a gem or coin freebie
    // waits to be collected.
    void UpdateCircleNote();

    // Writes a countdown value into the timer field.
    void FormatTime(int countdownValue);
    // The timer text of a countdown value in seconds: minutes, ":" and two
    // digits of seconds (20 reads "0:20", 5 reads "0:05", 75 reads "1:15").
    static std::string TimeText(int countdownValue);

    // Moves the bar below the safe area's lower edge on the players that
    // honour it (iOS and macOS), logging the numbers it used.
    void ApplySafeArea(const SafeArea& area);

    IconValue* TimerUI = nullptr;
    IconValue* StarUI = nullptr;
    IconValue* CoinUI = nullptr;
    IconValue* GemUI = nullptr;
    Engine::Button* MenuButton = nullptr;
    Engine::Button* CloseButton = nullptr;
    // The countdown's start value in seconds, taken by the question countdown.
    PresetDataSO* TimerPuzzlePreset = nullptr;
    Engine::Image* CircleCoinNoteUI = nullptr;
    Engine::Image* CircleGemNoteUI = nullptr;
    // Taps on the coin and gem fields.
    Engine::Button* CoinStoreButton = nullptr;
    Engine::Button* GemStoreButton = nullptr;

private:
    // Switches the fields and controls of one layout on and the rest off.
    void ShowFields(bool timer, bool stars, bool coins, bool gems, bool menu, bool close);

    std::unique_ptr<BalanceCountUp> coinCount_;
    std::unique_ptr<BalanceCountUp> gemCount_;
    bool initialized_ = false;
    bool defaultLook_ = true;
};
