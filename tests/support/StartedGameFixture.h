#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/files/Settings.h"
#include "engine/input/InputDispatcher.h"
#include "foundation/presets/Presets.h"
#include "foundation/save/StorageManager.h"
#include "shell/GameManager.h"
#include "tests/support/GameHarness.h"

// The whole game headless on its built-in content and default settings,
// started up to the home screen with input on; the presets go back to their
// defaults after each test.
class StartedGameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        harness = std::make_unique<GameHarness>();
        std::string error;
        ASSERT_TRUE(Engine::Settings::Instance().Load("", error)) << error;
        harness->StartUp();
        ASSERT_TRUE(harness->RunUntil([this] { return game().StartUpFinished(); }, 30));
        ASSERT_TRUE(harness->RunUntil([this] { return harness->CurrentScene() == "HomeScene" && InputOn(); }, 5));
    }
    void TearDown() override {
        Presets::Reset();
        harness.reset();
    }

    GameManager& game() { return harness->Game(); }
    GameData& record() { return game().StorageManager->GameData; }
    bool InputOn() { return Engine::InputDispatcher::Instance().Enabled(); }
    void Run(double seconds) { harness->Run(seconds); }
    bool RunUntil(const std::function<bool()>& done, double seconds = 10) { return harness->RunUntil(done, seconds); }

    std::unique_ptr<GameHarness> harness;
};
