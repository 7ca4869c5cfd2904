#include <optional>

#include "economy/CurrencyOffers.h"
#include "economy/GemButtonActivity.h"
#include "economy/IconValue.h"
#include "economy/TopBarPanel.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "foundation/presets/Presets.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/ParticleBurst.h"
#include "play/AnswerFeedback.h"
#include "play/AnswerOption.h"
#include "play/BarProgress.h"
#include "play/HintButton.h"
#include "play/ImageQuestion.h"
#include "play/LevelManager.h"
#include "play/StageCompleteScene.h"
#include "shell/MenuDialog.h"
#include "tests/play/PlayFlow.h"

class QuestionScreen : public PlayFlow {
protected:
    void TearDown() override {
        CurrencyOffers::ShowNoCurrencyDialog = nullptr;
        PlayFlow::TearDown();
    }
    // The saved gem balance.
    int SavedGems() {
        StorageManager reread(game().StorageManager->SaveFilePath(), false);
        EXPECT_TRUE(reread.LoadData());
        return reread.GameData.Gem;
    }
};

// A 50/50 with 4 seconds left takes two wrong answers away and gives a
// fresh full countdown; it cannot be used twice on one question.
TEST_F(QuestionScreen, FiftyFiftyRemovesTwoWrongAnswersAndRestartsTheCountdown) {
    StartLevel(category);
    ASSERT_TRUE(WaitForTimer(4));
    Tap(*scene().RemoveHalfButton);
    ASSERT_TRUE(RunUntil([this] { return VisibleOptions() == 2 && timer().IsStarted(); }, 3));
    EXPECT_EQ(timer().Value(), timer().StartValue());
    EXPECT_TRUE(scene().CorrectOption()->Visible());
    EXPECT_FALSE(scene().RemoveHalfButton->interactable);
    EXPECT_EQ(record().Gem, 100 - Presets::Int("FiftyFiftyPreset").Value);
    Tap(*scene().RemoveHalfButton);
    Run(1.5);
    EXPECT_EQ(record().Gem, 100 - Presets::Int("FiftyFiftyPreset").Value) << "a used 50/50 takes no more gems";
    EXPECT_EQ(VisibleOptions(), 2);
}

// The price is taken and saved at the tap, before the hint acts; the hint
// acts when the spend animation is over.
TEST_F(QuestionScreen, HintPriceIsTakenBeforeTheHintActs) {
    StartLevel(category);
    const int cost = Presets::Int("SolveItHintPreset").Value;
    Tap(*scene().SolveItButton);
    EXPECT_EQ(record().Gem, 100 - cost);
    EXPECT_EQ(SavedGems(), 100 - cost);
    EXPECT_FALSE(scene().QuestionOver()) << "the solve-it waits for its spend animation";
    ASSERT_TRUE(RunUntil([this] { return scene().QuestionOver(); }, 3));
    EXPECT_EQ(stages().Scores[0], StageManager::FullScore);
}

// Short of gems, a hint opens the out-of-gems offer and changes nothing:
// no gems are taken, the question runs on and the hint stays available.
TEST_F(QuestionScreen, ShortOfGemsOpensTheOutOfGemsPathAndChangesNothing) {
    std::optional<int> offered;
    CurrencyOffers::ShowNoCurrencyDialog = [&offered](int type) { offered = type; };
    record().Gem = 5;
    game().StorageManager->SaveData();
    StartLevel(category);
    for (HintButton* hint : {scene().RemoveHalfButton, scene().ReRollButton, scene().SolveItButton}) {
        offered.reset();
        const std::string question = scene().CurrentLevel().Id;
        Tap(*hint);
        Run(1.5);
        EXPECT_EQ(offered, 1) << hint->Name() << " opens the gem offer";
        EXPECT_EQ(record().Gem, 5);
        EXPECT_FALSE(scene().QuestionOver());
        EXPECT_EQ(scene().CurrentLevel().Id, question);
        EXPECT_EQ(VisibleOptions(), 4);
        EXPECT_TRUE(hint->interactable);
    }
    EXPECT_EQ(SavedGems(), 5);
}

// The re-roll shows another question in the same slot, none of the level's
// others, with the countdown started again.
TEST_F(QuestionScreen, RerollShowsAnotherQuestionOfTheCategory) {
    StartLevel(category);
    ASSERT_TRUE(WaitForTimer(12));
    const auto before = game().LevelManager->CurrentCategoryPuzzleListUniqueIds();
    Tap(*scene().ReRollButton);
    ASSERT_TRUE(RunUntil([&] { return scene().CurrentLevel().Id != before[0] && timer().IsStarted(); }, 5));
    EXPECT_EQ(timer().Value(), timer().StartValue());
    const auto after = game().LevelManager->CurrentCategoryPuzzleListUniqueIds();
    EXPECT_EQ(std::count(before.begin(), before.end(), after[0]), 0);
    EXPECT_TRUE(std::equal(before.begin() + 1, before.end(), after.begin() + 1));
    EXPECT_EQ(VisibleOptions(), 4);
}

// With five unplayed questions or fewer the re-roll is never offered.
TEST_F(QuestionScreen, RerollNeedsASixthUnplayedQuestion) {
    const auto small = PlayContent::WriteCategory("five_only", PlayContent::TextQuestions("five", 5));
    StartLevel(small);
    EXPECT_FALSE(scene().ReRollButton->interactable);
    Tap(*scene().ReRollButton);
    Run(1.5);
    EXPECT_EQ(record().Gem, 100);
}

// A shown answer that differs from the stored one only in letter case is right.
TEST_F(QuestionScreen, AnswersCompareWithoutLetterCase) {
    auto questions = PlayContent::TextQuestions("case", 6);
    for (Level& question : questions) question.Options = {"Lion", "LION", "Tiger", "Bear"};
    StartLevel(PlayContent::WriteCategory("cases", questions));
    AnswerOption* upper = nullptr;
    for (AnswerOption* option : scene().AnswerOptions)
        if (option->OptionString() == "LION") upper = option;
    ASSERT_NE(upper, nullptr);
    Tap(*upper);
    ASSERT_TRUE(RunUntil([this] { return scene().QuestionOver(); }, 2));
    EXPECT_GT(stages().Scores[0], 0);
}

// A picture question whose picture is missing still asks its question.
TEST_F(QuestionScreen, MissingPictureLeavesTheQuestionText) {
    auto questions = PlayContent::TextQuestions("pic", 6);
    for (Level& question : questions) {
        question.Type = Level::DataType::IMAGE;
        question.Images = {"not_there.bytes"};
    }
    testing::internal::CaptureStderr();
    StartLevel(PlayContent::WriteCategory("pictures", questions));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("not_there"), std::string::npos) << log;
    EXPECT_TRUE(scene().ImageQuestion->ActiveSelf());
    EXPECT_EQ(scene().ImageQuestion->Label->GetText(), scene().CurrentLevel().Question);
    EXPECT_EQ(scene().ImageQuestion->Image->GetSprite(), nullptr);
    Tap(*scene().CorrectOption());
    ASSERT_TRUE(RunUntil([this] { return scene().QuestionOver(); }, 2));
}

// A category used up during the run offers no level with gaps: the game
// stays off the question screen and nothing is recorded.
TEST_F(QuestionScreen, CategoryWithTooFewQuestionsStartsNoLevel) {
    const auto tiny = PlayContent::WriteCategory("tiny", PlayContent::TextQuestions("tiny", 4));
    testing::internal::CaptureStderr();
    game().ShowGame(tiny);
    Run(3);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("too few unplayed questions"), std::string::npos);
    EXPECT_NE(harness->CurrentScene(), "GameScene");
    EXPECT_EQ(record().Level, 0);
}

// A dialog over the between-question screen cancels its auto-advance for
// good, whether it opens before the fill starts or while it runs.
TEST_F(QuestionScreen, DialogOverTheStageScreenCancelsTheAutoAdvance) {
    for (double openAfter : {0.5, 2.5}) {
        SCOPED_TRACE(openAfter);
        StartLevel(category);
        Tap(*scene().CorrectOption());
        ASSERT_TRUE(WaitForScene("StageCompleteScene"));
        Run(openAfter);
        game().MenuDialog->Show();
        Run(1);
        game().MenuDialog->Hide();
        Run(10);
        auto& stage = *game().SceneManager->StageCompleteScene;
        EXPECT_EQ(harness->CurrentScene(), "StageCompleteScene");
        EXPECT_EQ(stage.NextButtonProgressImage->fillAmount, 0);
        Tap(*stage.NextQuestionButton);
        ASSERT_TRUE(WaitForAnswers());
    }
}

// Left alone, the between-question screen moves on by itself.
TEST_F(QuestionScreen, StageScreenAdvancesByItself) {
    StartLevel(category);
    Tap(WrongOption());
    ASSERT_TRUE(WaitForScene("StageCompleteScene"));
    const double arrived = harness->Now();
    ASSERT_TRUE(WaitForAnswers());
    // About 4 s on the screen, the slide back, the next reveal, and the solve-it hint sliding up (its 0.3 s delay and 0.25 s slide).
    EXPECT_NEAR(harness->Now() - arrived, 4.0 + 0.25 + 1.0 + 0.5, 0.6) << "about 4 s on the screen, then the next reveal";
    EXPECT_EQ(stages().CurrentIndex, 1);
}

// An answer at any moment of the countdown's first seconds hides the bar:
// the fade out wins over the fade in and the per-second colour tweens.
TEST_F(QuestionScreen, AnsweredQuestionHidesTheCountdownBar) {
    for (double answerAfter : {0.05, 0.3, 0.6, 1.2}) {
        SCOPED_TRACE(answerAfter);
        StartLevel(category);
        Run(answerAfter);
        Tap(*scene().CorrectOption());
        Run(1.45);
        EXPECT_LT(scene().BarProgress->LeftImage->color.a, 0.01f);
        EXPECT_LT(scene().BarProgress->RightImage->color.a, 0.01f);
    }
}

// While the answers come in (before the countdown starts) the top bar shows
// the question's whole time, on the first question and the next ones.
TEST_F(QuestionScreen, TimerShowsTheWholeTimeUntilTheCountdownStarts) {
    const std::string whole = "0:" + std::to_string(timer().StartValue());
    game().ShowGame(category);
    for (int question = 0; question < 2; ++question) {
        SCOPED_TRACE(question);
        ASSERT_TRUE(RunUntil([this] { return harness->CurrentScene() == "GameScene" && !timer().IsStarted(); }));
        int checked = 0;
        while (!timer().IsStarted() && checked < 600) {
            ASSERT_EQ(game().TopBarPanel->TimerUI->Value->GetText(), whole) << "frame " << checked;
            Run(1.0 / 60);
            ++checked;
        }
        EXPECT_GT(checked, 60) << "the answers take a while to come in";
        Tap(WrongOption());
        ASSERT_TRUE(WaitForScene("StageCompleteScene"));
    }
}

// How a question ends shows on the answers without relying on colour: a tick
// on the right answer, a cross on a wrong choice; a right answer's "+N" (its
// stage score) flies into the stars counter; a time-out shows "Time's up!".
TEST_F(QuestionScreen, EndingsShowMarksScoreFlightAndTimeUp) {
    enum class Ending { Right, Wrong, TimeUp };
    const auto tick = Engine::SpriteLibrary::Instance().Get("Textures/UI/tick");
    const auto cross = Engine::SpriteLibrary::Instance().Get("Textures/UI/cross");
    ASSERT_TRUE(tick && cross);
    StartLevel(category);
    int stage = 0;
    for (const Ending ending : {Ending::Right, Ending::Wrong, Ending::TimeUp}) {
        SCOPED_TRACE(stage);
        for (AnswerOption* option : scene().AnswerOptions) EXPECT_FALSE(option->Mark->ActiveSelf());
        AnswerOption& right = *scene().CorrectOption();
        AnswerOption* wrong = ending == Ending::Wrong ? &WrongOption() : nullptr;
        if (ending == Ending::Right) Tap(right);
        if (wrong) Tap(*wrong);
        if (ending == Ending::TimeUp) ASSERT_TRUE(RunUntil([this] { return scene().QuestionOver(); }, 40));
        Run(0.3);
        EXPECT_TRUE(right.Mark->ActiveInHierarchy());
        EXPECT_EQ(right.Mark->GetSprite(), tick);
        if (wrong) EXPECT_EQ(wrong->Mark->GetSprite(), cross);
        EXPECT_EQ(scene().AnswerFeedback->TimeUpCaption->ActiveInHierarchy(), ending == Ending::TimeUp);
        auto& pop = *scene().AnswerFeedback->ScorePop;
        EXPECT_EQ(pop.ActiveInHierarchy(), ending == Ending::Right);
        if (ending == Ending::Right) {
            EXPECT_EQ(pop.GetText(), "+" + std::to_string(stages().Scores[stage]));
            EXPECT_GT(stages().Scores[stage], 0);
            EXPECT_GT(scene().AnswerFeedback->Burst->LiveCount(), 0u);
            Run(AnswerFeedback::FlySeconds);
            const Engine::Vec2 at = pop.CanvasCenter(), counter = game().TopBarPanel->StarUI->CanvasCenter();
            EXPECT_LT(std::hypot(at.x - counter.x, at.y - counter.y), 40.0f) << "the +N ends on the stars counter";
        }
        ASSERT_TRUE(NextQuestion());
        EXPECT_FALSE(scene().AnswerFeedback->TimeUpCaption->ActiveInHierarchy()) << "the next question starts clean";
        ++stage;
    }
}
