#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/CategoryData.h"
#include "engine/app/App.h"
#include "engine/files/Settings.h"
#include "engine/input/InputDispatcher.h"
#include "foundation/save/StorageManager.h"
#include "play/HintButton.h"
#include "play/AnswerOption.h"
#include "play/GameScene.h"
#include "play/StageManager.h"
#include "play/TickTimer.h"
#include "play/TopBarTimer.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "tests/play/PlayContent.h"
#include "tests/support/GameHarness.h"

// The whole game headless, started up to the home screen, with a category
// of made-up text questions on the device, driven by the taps a player
// makes. Fixed frames make every run the same.
class PlayFlow : public ::testing::Test {
protected:
    void SetUp() override {
        harness = std::make_unique<GameHarness>();
        std::string error;
        ASSERT_TRUE(Engine::Settings::Instance().Load("", error)) << error;
        harness->StartUp();
        ASSERT_TRUE(harness->RunUntil([this] { return game().StartUpFinished(); }, 30));
        category = PlayContent::WriteCategory("made_up", PlayContent::TextQuestions("mu", 40, {1, 2, 3, 4, 5}));
    }
    void TearDown() override { harness.reset(); }

    GameManager& game() { return harness->Game(); }
    GameData& record() { return game().StorageManager->GameData; }
    GameScene& scene() { return *game().SceneManager->GameScene; }
    StageManager& stages() { return *game().StageManager; }
    TickTimer& timer() { return *TopBarTimer::Current(); }

    // Taps at the centre of `node`, as a finger would.
    static void Tap(Engine::Node& node) {
        auto& input = Engine::InputDispatcher::Instance();
        input.PointerDown(node.CanvasCenter());
        input.PointerUp(node.CanvasCenter());
    }
    bool RunUntil(const std::function<bool()>& done, double seconds = 40) { return harness->RunUntil(done, seconds); }
    void Run(double seconds) { harness->Run(seconds); }
    bool WaitForScene(const std::string& name, double seconds = 20) {
        return RunUntil([&] { return harness->CurrentScene() == name; }, seconds);
    }
    // Until the answers are in, the countdown runs (input is back on) and
    // the hints have slid up into reach.
    bool WaitForAnswers() {
        return RunUntil([this] {
            return harness->CurrentScene() == "GameScene" && !scene().QuestionOver() && timer().IsStarted() &&
                   game().EventSystem->Enabled() &&
                   std::abs(scene().SolveItButton->anchoredPosition.y - GameScene::HintRestY) < 0.01f;
        });
    }
    // Starts an ordinary level of `of` and waits for its first answers.
    void StartLevel(const CategoryData& of) {
        game().ShowGame(of);
        ASSERT_TRUE(WaitForAnswers());
    }
    // Waits until the countdown shows `secondsLeft`.
    bool WaitForTimer(int secondsLeft) {
        return RunUntil([&] { return timer().Value() == secondsLeft; });
    }
    AnswerOption& WrongOption() {
        for (AnswerOption* option : scene().AnswerOptions)
            if (option != scene().CorrectOption() && option->Visible()) return *option;
        ADD_FAILURE() << "no wrong answer on screen";
        return *scene().AnswerOptions[0];
    }
    // From the between-question screen back to the next question.
    bool NextQuestion() {
        if (!WaitForScene("StageCompleteScene")) return false;
        return WaitForAnswers();
    }
    int VisibleOptions() {
        int shown = 0;
        for (AnswerOption* option : scene().AnswerOptions) shown += option->Visible();
        return shown;
    }

    std::unique_ptr<GameHarness> harness;
    CategoryData category;
};
