#include <map>
#include <string>

#include "content/QuestionFlags.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "play/LevelManager.h"
#include "play/QuestionReportControl.h"
#include "play/StageCompleteScene.h"
#include "tests/play/PlayFlow.h"

namespace {

// 140 characters, the longest fact shown (the card must hold it).
const std::string LongestFact =
    "The barn owl can hunt in total darkness, finding mice by sound alone, because one of its ears sits higher on "
    "its head than the other ear!!!!";

// The five questions of the category and the fact each should show ("" for no card).
struct FactCase {
    std::string fact;   // as written in the question file
    std::string shown;  // what the card shows after "Did you know?"
};
const std::map<std::string, FactCase> Cases = {
    {"f_0", {"Owls cannot move their eyes.", "Owls cannot move their eyes."}},
    {"f_1", {LongestFact, LongestFact}},
    {"f_2", {"", ""}},
    {"f_3", {LongestFact + "!", ""}},  // too long: dropped at load, never cut
    {"f_4", {"Owls hunt.\nAt night.", ""}},
};

}  // namespace

class StageFactReport : public PlayFlow {
protected:
    StageCompleteScene& stage() { return *game().SceneManager->StageCompleteScene; }
    const Level& Answered() { return game().LevelManager->CurrentPuzzleList[size_t(stages().CurrentIndex - 1)]; }
};

// After each answer the between-question screen shows the fact of the
// question just answered on its card, or no card when it has none or its
// fact could not be shown whole. Reporting the question stops the
// auto-advance, saves the report with the answer chosen and thanks the
// player; the next level does not draw the reported question again.
TEST_F(StageFactReport, ShowsTheFactAndReportsTheQuestion) {
    ASSERT_EQ(LongestFact.size(), 140u);
    auto questions = PlayContent::TextQuestions("f", 5, {1});
    for (auto& question : questions) question.Fact = Cases.at(question.Id).fact;
    const CategoryData owls = PlayContent::WriteCategory("owls", questions);
    StartLevel(owls);

    std::string reported, chosen;
    for (int stageDone = 1; stageDone <= 4; ++stageDone) {
        AnswerOption& wrong = WrongOption();
        const std::string answer = wrong.OptionString();
        Tap(wrong);
        ASSERT_TRUE(WaitForScene("StageCompleteScene"));
        ASSERT_TRUE(RunUntil([this] { return stage().NextQuestionButton->anchoredPosition.y > 300; }, 5));
        const Level& question = Answered();
        SCOPED_TRACE(question.Id);
        const FactCase& expected = Cases.at(question.Id);
        EXPECT_EQ(stage().FactCard->ActiveInHierarchy(), !expected.shown.empty());
        if (!expected.shown.empty()) EXPECT_EQ(stage().FactText->PlainText(), "Did you know? " + expected.shown);

        QuestionReportControl& report = *stage().QuestionReport;
        EXPECT_TRUE(report.ReportButton->ActiveInHierarchy());
        if (reported.empty()) {
            reported = question.Id;
            chosen = answer;
            Tap(*report.ReportButton);
            EXPECT_TRUE(stage().AutoAdvanceStopped()) << "the player is choosing a reason";
            ASSERT_TRUE(report.Reasons->ActiveInHierarchy());
            Tap(*report.ReasonButtons[1]);  // Unclear

            EXPECT_TRUE(report.Thanks->ActiveInHierarchy());
            EXPECT_EQ(report.Thanks->GetText(), QuestionReportControl::ThanksText);
            EXPECT_FALSE(report.Reasons->ActiveInHierarchy());
            Run(5);
            EXPECT_EQ(harness->CurrentScene(), "StageCompleteScene") << "no auto-advance after a report";
            Tap(*stage().NextQuestionButton);
        }
        ASSERT_TRUE(WaitForAnswers());
    }

    QuestionFlags saved(harness->DataFolder() / QuestionFlags::FileName);
    ASSERT_EQ(saved.Flags().size(), 1u);
    EXPECT_EQ(saved.Flags()[0].id, reported);
    EXPECT_EQ(saved.Flags()[0].reason, QuestionFlags::Reason::Unclear);
    EXPECT_EQ(saved.Flags()[0].answer, chosen);
    EXPECT_EQ(saved.Flags()[0].time.substr(0, 11), "2026-12-23T");

    // The player has played none of the five to the end of a level yet: only the
    // reported one is left out of a new draw and of the count of those left.
    LevelManager& levels = *game().LevelManager;
    EXPECT_EQ(levels.PuzzleRemainCount("owls", GameType::DEFAULT, false), 4);
    for (int draw = 0; draw < 20; ++draw) {
        levels.LoadUniquePuzzleList("owls", GameType::DEFAULT);
        for (const Level& candidate : levels.CandidateList()) EXPECT_NE(candidate.Id, reported);
        EXPECT_EQ(levels.CandidateList().size(), 4u);
    }
}
