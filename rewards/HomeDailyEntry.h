#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
class GameData;

// The daily bonus's entry on the home screen: a card telling when the next
// bonus comes ("Next bonus in 5H 12M"), that it is ready (a tap opens it), or
// that it opens after the first level. Hidden while the daily bingo takes the
// bonus's place. It only reads the stored moment; the bonus screen sets it.
class HomeDailyEntry : public Engine::Node {
public:
    enum class State { Hidden, Locked, Waiting, Ready };
    using UtcTime = std::chrono::system_clock::time_point;

    HomeDailyEntry();

    // Reads the player, the preset and the stored moment (`stored`, as the
    // preference store keeps it) into the shown state.
    void Load(const GameData& record, int dailyBonusChestFeature, const std::string& stored, UtcTime now);
    // The countdown text for `left` ("5H 12M", "12M 30S" under an hour).
    static std::string FormatLeft(std::chrono::system_clock::duration left);
    State Shown() const { return state_; }

    void Update(float deltaSeconds) override;

    // Runs when a ready entry is tapped.
    std::function<void()> OnOpen;
    Engine::Button* Card = nullptr;
    Engine::Image* Icon = nullptr;
    Engine::Text* Caption = nullptr;

private:
    void ShowCaption(UtcTime now);

    State state_ = State::Hidden;
    std::optional<UtcTime> due_;
};
