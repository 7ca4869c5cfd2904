#pragma once
#include "shell/Transitionable.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
class ChestProgress;
class Wheel;

// The level-end screen for a level of 74 stars or fewer: the "Level N
// Complete!" title, the chest star bar, and, when a rewarded video is ready,
// the bonus wheel whose stopped value a watched video adds to the level's
// stars. From 25 stars the claim-chest button leads to the level's chest;
// below that the player goes on to the next level or home.
class LevelAnswersRow;
class LevelCompleteScene : public Transitionable {
public:
    // The bands of the level's stars: from this many the chest is offered.
    static constexpr int ChestFrom = 25;
    static constexpr float ClaimHiddenY = -100;
    static constexpr float ClaimShownY = 280;
    static constexpr float SideShownX = 182;

    LevelCompleteScene();

    // Lays the screen out for the level just finished (on arrival).
    void Load();
    void UpdateBg();
    // Puts the buttons off-screen, then slides in those of the star band
    // after `delay` seconds.
    void UpdateButtons(float delay);
    void OnChestClaimOnClick();
    void OnWatchVideoOnClick();
    void OnHomeOnClick();
    void OnNextLevelSuccess();
    // The bonus video was watched: `value` stars fly to the bar (at most 20
    // shown), each adding one to the score and the last what is missing,
    // then the buttons of the new band slide in.
    void OnBonusVideoWatched(int value);

    void OnEnable() override;
    void OnDisable() override;

    // The title text for a level number.
    static std::string TitleFor(int level);

    Engine::Button* ClaimChestButton = nullptr;
    Engine::Button* WatchVideoButton = nullptr;
    Engine::Button* NextLevelButton = nullptr;
    Engine::Button* HomeButton = nullptr;
    ::ChestProgress* ChestProgress = nullptr;
    ::Wheel* Wheel = nullptr;
    Engine::Text* LevelTxt = nullptr;
    Engine::Image* BackgroundImage = nullptr;
    // The level's stars, shown large when no bonus wheel turns.
    Engine::Image* StarsBadge = nullptr;
    Engine::Text* StarsText = nullptr;
    // The five answers of the level and, with no stars, a consoling line.
    ::LevelAnswersRow* AnswersRow = nullptr;

private:
    // Stops the wheel; a failure is reported and the action goes on.
    void StopWheel();
    void PlaceButtonsOffScreen();
    void ShowStars();

    bool listening_ = false;
    int listeners_[4] = {};
};
