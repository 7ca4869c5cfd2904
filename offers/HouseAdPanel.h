#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

// The house ad: a full-screen animated advert for Quorvix itself, drawn with
// the engine, that stands in for a network's rewarded video on the desktop.
// A countdown runs for CountdownSeconds; until it ends only "Skip" is
// offered (closing without a reward), after it the close control appears
// and closing earns the reward. While it is up it keeps input on for its own
// controls and covers everything else; on closing it gives the game back the
// input state it found.
class HouseAdPanel : public Engine::Node {
public:
    static constexpr float CountdownSeconds = 5.0f;

    HouseAdPanel();

    // Shows the ad for `placement`; `onClosed(rewarded)` runs once when the
    // player leaves it.
    void Play(const std::string& placement, std::function<void(bool rewarded)> onClosed);
    bool Playing() const { return playing_; }
    // Seconds of the countdown still to run.
    float SecondsLeft() const { return secondsLeft_; }

    // The player's two ways out.
    void OnSkipClick();
    void OnCloseClick();

    void Update(float deltaSeconds) override;

    Engine::Text* CountdownText = nullptr;
    Engine::Image* ProgressFill = nullptr;
    Engine::Button* SkipButton = nullptr;
    Engine::Button* CloseButton = nullptr;

private:
    // Moves the floating coins and gems and the logo's beat for time `t`.
    void Animate(float t);
    void Finish(bool rewarded);

    Engine::Image* Logo = nullptr;
    std::vector<Engine::Image*> floaters_;
    std::function<void(bool)> onClosed_;
    float secondsLeft_ = 0;
    float elapsed_ = 0;
    bool playing_ = false;
    bool inputWasEnabled_ = true;
};
