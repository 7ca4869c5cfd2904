#pragma once
#include <array>
#include <functional>
#include <string>

#include "content/QuestionFlags.h"
#include "engine/scene/Node.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

// The small "Report question" control of the between-question screen: a tap
// opens the three reasons (Wrong, Unclear, Outdated); choosing one saves the
// report at once in the player's QuestionFlags (question id, reason, UTC now,
// the answer chosen) and leaves a thank-you line. One report per question.
class QuestionReportControl : public Engine::Node {
public:
    static constexpr const char* ThanksText = "Thanks! This question will not be asked again.";
    static constexpr const char* NotSavedText = "Sorry, the report could not be saved.";

    QuestionReportControl();

    // Readies the control for the question just answered.
    void Load(const std::string& questionId, const std::string& answerChosen);
    // Shows the reasons; OnOpened runs so the screen stops moving on by itself.
    void OnReportClick();
    // Saves the report with `reason` and shows the thank-you line.
    void OnReasonClick(QuestionFlags::Reason reason);

    // Runs when the player opens the reasons.
    std::function<void()> OnOpened;

    Engine::Button* ReportButton = nullptr;
    Engine::Node* Reasons = nullptr;
    std::array<Engine::Button*, 3> ReasonButtons{};
    Engine::Text* Thanks = nullptr;

private:
    std::string questionId_;
    std::string answer_;
};
