#pragma once
#include <array>
#include <memory>

#include "content/Level.h"
#include "shell/Transitionable.h"

namespace Engine {
class Image;
class Text;
class Tween;
}  // namespace Engine
class AnswerFeedback;
class AnswerOption;
class BarProgress;
class EmojiQuestion;
class HintButton;
class ImageQuestion;
class TextQuestion;
class TickTimer;

// The question screen: one question of the running level in its panel
// (text, picture or emoji row), the four shuffled answers revealed one after
// another, the countdown and its bar, and the three gem-paid hints. The
// player's answer, the time-up or the solve-it hint ends the question, which
// is handed once to GameManager.ShowPuzzleSolved.
class GameScene : public Transitionable {
public:
    static constexpr int OptionCount = 4;
    // Where the hint buttons rest, and where they wait below the screen.
    static constexpr float HintRestY = -50;
    static constexpr float HintHiddenY = -800;

    GameScene();
    ~GameScene() override;

    // Shows the question at the current stage index; `reroll` when the
    // re-roll hint asks (the answers flip in and the hints stay in place).
    void Load(bool reroll);
    // Shows the panel of the current question.
    void LoadQuestion();
    // The backdrop: the event's, the category's own, or the main one.
    void UpdateBg();
    // The player chose `option`.
    void OnAnswerClick(AnswerOption& option);
    // The countdown ran out.
    void OnTimeUp();
    // The three hints, run once their gems are paid.
    void ApplyHalfHint();
    void ApplyReRollHint();
    void ApplySolveItHint();

    // A dialog covers the screen / went away: the countdown pauses / resumes.
    void OnFocusDisable() override;
    void OnFocusEnable() override;
    void OnEnable() override;
    void OnDisable() override;

    // The question on screen.
    const Level& CurrentLevel() const { return _currentLevel; }
    // The option the player tapped for the question now shown; empty until one
    // is tapped (and after a time-out or the solve-it hint).
    const std::string& ChosenAnswer() const { return chosenAnswer_; }
    // True from the moment the question ended until the next one is loaded.
    bool QuestionOver() const { return questionOver_; }
    // The answer button holding the correct answer (nullptr before a load).
    AnswerOption* CorrectOption() const;

    std::array<AnswerOption*, OptionCount> AnswerOptions{};
    ::TextQuestion* TextQuestion = nullptr;
    ::ImageQuestion* ImageQuestion = nullptr;
    ::EmojiQuestion* EmojiQuestion = nullptr;
    HintButton* RemoveHalfButton = nullptr;
    HintButton* ReRollButton = nullptr;
    HintButton* SolveItButton = nullptr;
    ::BarProgress* BarProgress = nullptr;
    ::AnswerFeedback* AnswerFeedback = nullptr;
    Engine::Image* BackgroundImage = nullptr;
    Engine::Node* DebugPanel = nullptr;
    Engine::Text* DebugText = nullptr;

private:
    void BuildQuestionCard();
    void BuildAnswers();
    void BuildHints();
    void BuildDebugPanel();
    std::array<HintButton*, 3> Hints() const { return {RemoveHalfButton, ReRollButton, SolveItButton}; }
    // Marks the question over; false when it already was (a late hint or
    // a second answer in the same frame changes nothing).
    bool EndQuestion();
    // A hint paid for after the question ended gives its gems back.
    void RefundHint(const HintButton& hint);
    // Logs an applied hint for the question on screen.
    void LogHint(const std::string& hintName) const;
    // The correct answer shows, the others fade away (time-up and solve-it).
    void RevealCorrectOnly(bool shake);
    void CancelPendingReveal();
    TickTimer* Timer() const;

    Level _currentLevel;
    std::string chosenAnswer_;
    bool questionOver_ = true;
    bool handlersAdded_ = false;
    std::array<int, OptionCount> answerListeners_{};
    int timeUpListener_ = 0;
    std::shared_ptr<Engine::Tween> answersSound_;
    std::shared_ptr<Engine::Tween> revealDone_;
};
