#pragma once
#include <array>
#include <functional>
#include <memory>

#include "shell/Transitionable.h"

namespace Engine {
class Button;
class Image;
class Tween;
}  // namespace Engine
class ChestProgress;
class Level;
class QuestionReportControl;
class StageProgress;
namespace Engine {
class Text;
}

// The short screen between two questions: the five stage cells with the
// results so far, the chest star bar, the next-question button whose fill
// runs out the auto-advance (about four seconds after arriving), and the
// free-gems button. Under the chest bar a card tells the fact of the
// question just answered ("Did you know? ..."; no card when it has none) and
// a small control reports that question. A dialog opened over it, or
// opening the report reasons, cancels the auto-advance for good; the player
// then taps the next button.
class StageCompleteScene : public Transitionable {
public:
    static constexpr int StageCount = 5;
    static constexpr float NextHiddenY = -110;
    static constexpr float NextShownY = 320;
    static constexpr float FreeGemsShownX = 150;
    static constexpr float AutoAdvanceSeconds = 3;

    // Opens the free-gems dialog; set by the part that builds it.
    static inline std::function<void()> OpenFreeGemDialog;

    StageCompleteScene();

    // Lays the screen out for the stage just played (on arrival).
    void Load();
    void UpdateBg();
    void OnNextQuestionClick();
    // Runs the next button's fill; when full, moves on by itself.
    void ShowNextProgress();
    // Stops the fill and empties it; the auto-advance does not come back.
    void StopNextProgress();
    void OnFreeGemsClick();
    // Shows the fact card for `question`, or hides it when it has no fact.
    void ShowFact(const Level& question);

    void OnFocusDisable() override;
    void OnFocusEnable() override;
    void OnEnable() override;
    void OnDisable() override;
    // Widens the fill's window with the fill.
    void Layout() override;

    // True once the screen has left for the next question (until the next Load).
    bool Leaving() const { return leaving_; }
    bool AutoAdvanceStopped() const { return autoAdvanceStopped_; }

    std::array<StageProgress*, StageCount> StageProgresses{};
    ::ChestProgress* ChestProgress = nullptr;
    Engine::Button* NextQuestionButton = nullptr;
    Engine::Button* FreeGemsButton = nullptr;
    Engine::Image* NextButtonProgressImage = nullptr;
    Engine::Image* BackgroundImage = nullptr;
    Engine::Image* FactCard = nullptr;
    Engine::Text* FactText = nullptr;
    QuestionReportControl* QuestionReport = nullptr;

private:
    void StopFreeGemsAnimations();

    Engine::Node* progressWindow_ = nullptr;
    bool leaving_ = false;
    bool autoAdvanceStopped_ = false;
    int nextListener_ = 0;
    int freeGemsListener_ = 0;
    std::shared_ptr<Engine::Tween> fill_;
    std::shared_ptr<Engine::Tween> buttonsIn_;
};
