/*
 * Moves one control through three faces that share the same place: the report button, the row of
 * reasons, and the closing line. Load sets the question and returns to the first face,
 * OnReportClick swaps in the reasons, and OnReasonClick stores the choice and ends on the message.
 * An empty question id shows none of them.
 */
#include "play/QuestionReportControl.h"

#include "engine/core/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "engine/time/Clock.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

namespace {
constexpr Engine::Vec2 ReportSize{420, 100};
constexpr Engine::Vec2 ReasonSize{270, 100};
constexpr float ReasonGap = 24;

struct ReasonLabel {
    QuestionFlags::Reason reason;
    const char* name;
};
constexpr std::array<ReasonLabel, 3> ReasonLabels{{{QuestionFlags::Reason::Wrong, "Wrong"},
                                                   {QuestionFlags::Reason::Unclear, "Unclear"},
                                                   {QuestionFlags::Reason::Outdated, "Outdated"}}};
}  // namespace

QuestionReportControl::QuestionReportControl() : Engine::Node("QuestionReport") {
    // Wide enough for three reasons and two gaps: 3 * 270 + 2 * 24 = 858.
    sizeDelta = {3 * ReasonSize.x + 2 * ReasonGap, ReasonSize.y};
    ReportButton = Widgets::LabelButton(*this, "ReportButton", "Report question", {0, 0}, ReportSize,
                                        "Textures/UI/button_secondary", [this] { OnReportClick(); })
                       .get();
    auto reasons = AddNew<Engine::Node>("Reasons");
    reasons->sizeDelta = sizeDelta;
    for (size_t i = 0; i < ReasonLabels.size(); ++i) {
        const auto reason = ReasonLabels[i].reason;
        // Index 1 sits in the centre, so the x positions are -294, 0 and 294.
        ReasonButtons[i] = Widgets::LabelButton(*reasons, ReasonLabels[i].name, ReasonLabels[i].name,
                                                {(float(i) - 1) * (ReasonSize.x + ReasonGap), 0}, ReasonSize,
                                                "Textures/UI/button_secondary", [this, reason] { OnReasonClick(reason); })
                               .get();
    }
    Reasons = reasons.get();
    Thanks = Widgets::Label(*this, "Thanks", ThanksText, {0, 0}, {sizeDelta.x, ReasonSize.y}, Style::BodySize - 8).get();
    Thanks->shadowColor = Style::TextShadow;
    // Needs the button, the reasons and the thanks line to exist already, as it hides all three
    // until a question is loaded.
    Load("", "");
}

void QuestionReportControl::Load(const std::string& questionId, const std::string& answerChosen) {
    questionId_ = questionId;
    answer_ = answerChosen;
    ReportButton->SetActive(!questionId.empty());
    Reasons->SetActive(false);
    Thanks->SetActive(false);
}

void QuestionReportControl::OnReportClick() {
    if (questionId_.empty()) return;
    ReportButton->SetActive(false);
    Reasons->SetActive(true);
    if (OnOpened) OnOpened();
}

void QuestionReportControl::OnReasonClick(QuestionFlags::Reason reason) {
    // Visible reasons mark an open choice. They are hidden below even when saving fails, so a
    // second tap does nothing until the next Load.
    if (questionId_.empty() || !Reasons->ActiveSelf()) return;  // one report per question
    const bool saved =
        QuestionFlags::Player().Add(questionId_, reason, answer_, Engine::Clock::Instance().UtcNow());
    Reasons->SetActive(false);
    Thanks->SetText(saved ? ThanksText : NotSavedText);
    Thanks->SetActive(true);
}
