#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputDispatcher.h"
#include "engine/scene/Button.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/save/StorageManager.h"
#include "pass/BattlePassScrollScene.h"
#include "pass/BattleRewardCard.h"
#include "pass/PassClaim.h"
#include "pass/UnlockedChest.h"
#include "pass/UnlockedRewardDialog.h"
#include "shell/SceneManager.h"
#include "shell/scenes/HomeScene.h"
#include "tests/support/StartedGameFixture.h"

// The started game with a player placed at a chosen level and pass state,
// and the taps a player makes on the pass track and its reward dialog.
class PassFixture : public StartedGameFixture {
protected:
    BattlePassScrollScene& Track() { return *game().SceneManager->BattlePassScrollScene; }
    UnlockedRewardDialog& Dialog() { return *Track().URDialog; }

    // The player at `level`, with rank `badge` celebrated, saved.
    void Place(int level, int badge) {
        record().Level = level;
        record().BadgeIndex = badge;
        ASSERT_TRUE(game().StorageManager->SaveData());
    }
    // Ranks 1..`upTo` all in `state`.
    static void States(int upTo, int state) {
        for (int rank = 1; rank <= upTo; ++rank) PassClaim::SetState(rank, state);
    }

    // The record as the save file holds it now.
    GameData Saved() {
        StorageManager reader(game().StorageManager->SaveFilePath(), false);
        EXPECT_TRUE(reader.LoadData());
        return reader.GameData;
    }

    // A press and release at the centre of `node`, as a finger does.
    void Tap(Engine::Node& node) {
        auto& input = Engine::InputDispatcher::Instance();
        input.PointerDown(node.CanvasCenter());
        input.PointerUp(node.CanvasCenter());
    }

    // Opens the track from the home screen's badge route.
    void OpenFromHome() {
        game().ShowBattlePassScroll(game().SceneManager->HomeScene);
        Run(0.5);
        ASSERT_EQ(harness->CurrentScene(), "BattlePassScrollScene");
    }

    // Goes through the open dialog as a player does: each chest is opened
    // when in front, then Next, until the dialog closes.
    void GoThroughDialog() {
        for (int step = 0; step < 4 && Dialog().ActiveSelf(); ++step) {
            Run(0.4);
            for (UnlockedChest* chest : {Dialog().Chest1.get(), Dialog().Chest2.get()})
                if (chest->ClaimButton->interactable && chest->UI->ActiveInHierarchy()) {
                    Tap(*chest->ClaimButton);
                    Run(1.5);
                }
            ASSERT_TRUE(Dialog().NextButton->ActiveInHierarchy());
            Tap(*Dialog().NextButton);
        }
        Run(0.4);
    }
};
