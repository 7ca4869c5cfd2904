#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/files/Settings.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Button.h"
#include "events/EventRewardClaim.h"
#include "events/EventScene.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/presets/Presets.h"
#include "foundation/save/StorageManager.h"
#include "play/LevelManager.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/scenes/HomeScene.h"
#include "tests/support/GameHarness.h"

// The whole game headless and offline on an event weekend, started up to the
// home screen: Saturday 9 January 2027, 14:30 UTC, when Myths & Legends (85
// built-in questions: 17 levels, steps at 5, 10 and 15) runs as the event.
class EventSceneFixture : public ::testing::Test {
protected:
    static constexpr const char* Saturday = "2027-01-09T14:30:00Z";

    void SetUp() override { StartAt(Saturday); }
    void TearDown() override {
        Presets::Reset();
        harness.reset();
    }

    void StartAt(const std::string& utc) {
        harness = std::make_unique<GameHarness>(utc);
        std::string error;
        ASSERT_TRUE(Engine::Settings::Instance().Load("", error)) << error;
        harness->StartUp();
        ASSERT_TRUE(harness->RunUntil([this] { return game().StartUpFinished(); }, 30));
        ASSERT_TRUE(WaitForInputOn("HomeScene"));
    }

    GameManager& game() { return harness->Game(); }
    GameData& record() { return game().StorageManager->GameData; }
    EventScene& scene() { return *game().SceneManager->EventScene; }
    EventRewardClaim claims() { return EventRewardClaim(NativeData::Instance(), *game().StorageManager); }
    bool Shown(Engine::Node* node) { return node && node->ActiveInHierarchy(); }

    // Taps at the centre of `node`, as a finger would.
    static void Tap(Engine::Node& node) {
        auto& input = Engine::InputDispatcher::Instance();
        input.PointerDown(node.CanvasCenter());
        input.PointerUp(node.CanvasCenter());
    }
    bool WaitForInputOn(const std::string& sceneName, double seconds = 10) {
        return harness->RunUntil(
            [&] { return harness->CurrentScene() == sceneName && Engine::InputDispatcher::Instance().Enabled(); },
            seconds);
    }
    // The event screen through the home's event control.
    bool OpenFromHome() {
        Tap(*game().SceneManager->HomeScene->EventButton);
        return WaitForInputOn("EventScene");
    }
    // The record at `eventLevel` finished event levels, saved, with the
    // three steps in the given states.
    void SetProgress(int eventLevel, int step1, int step2, int step3) {
        record().EventLevel = eventLevel;
        ASSERT_TRUE(game().StorageManager->SaveData());
        EventRewardClaim c = claims();
        c.SetStep(1, step1);
        c.SetStep(2, step2);
        c.SetStep(3, step3);
    }

    std::unique_ptr<GameHarness> harness;
};
