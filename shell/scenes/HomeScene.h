#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "shell/Transitionable.h"

class BingoThumb;
class Badge;
class HomeDailyEntry;
class PassProgressLine;
namespace Engine {
class Button;
class Tween;
}  // namespace Engine

// The screen every run starts on and the player comes back to: the play
// control, the rank badge with the pass progress line, the bingo thumbnail,
// the daily bonus card and, while a weekend event runs, the event entry with
// the time left.
class HomeScene : public Transitionable {
public:
    HomeScene();

    // Refreshes the screen; run when the home scene starts sliding in.
    void Load();
    // The play control's success: on to the level selection.
    void OnPlayClickSuccess();

    void OnEnable() override;
    void OnFocusEnable() override;
    void OnFocusDisable() override;

    // The event countdown text for a time left, e.g. "2D 5H 17M".
    static std::string FormatTimeLeft(std::chrono::system_clock::duration left);

    ::Badge* Badge = nullptr;
    Engine::Button* PlayButton = nullptr;
    Engine::Node* EventNote = nullptr;
    Engine::Button* NextButton = nullptr;
    Engine::Button* EventButton = nullptr;
    Engine::Button* TestChangeDateButton = nullptr;
    Engine::Button* TestLogButton = nullptr;
    Engine::Button* DebugValueAddButton = nullptr;
    Engine::Text* EventExpireTimeLabel = nullptr;
    ::BingoThumb* BingoThumb = nullptr;
    // The daily bonus's card in the lower half (under the event entry when one runs).
    ::HomeDailyEntry* DailyEntry = nullptr;
    // The rank reached and the way to the next one; a tap opens the pass track.
    PassProgressLine* PassProgress = nullptr;

private:
    void ShowEventSection(const std::string& activeEvent);
    std::shared_ptr<Engine::Tween> eventNotePunch_;
};
