#pragma once
#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/scene/Button.h"
#include "engine/system/Reachability.h"
#include "foundation/save/StorageManager.h"
#include "offers/AdvertManager.h"
#include "offers/HouseAdPanel.h"
#include "tests/support/StartedGameFixture.h"

// The started game online, with the house ad loaded and ready.
class OffersFixture : public StartedGameFixture {
protected:
    void SetUp() override {
        StartedGameFixture::SetUp();
        if (HasFatalFailure()) return;
        Engine::Reachability::SetForcedOffline(false);
        if (!game().HasInternet()) GTEST_SKIP() << "this machine has no network interface up";
        ASSERT_TRUE(RunUntil([] { return AdvertManager::Instance->IsRewardedVideoAvailable(); }, 10))
            << "the house ad never loaded";
    }

    HouseAdPanel& Panel() {
        return *static_cast<HouseAdPanel*>(Engine::App::Instance().Root()->Find("AdvertLayer/HouseAdPanel"));
    }
    // Plays the video that is up to its end and closes it, or skips it at once.
    void FinishVideo(bool watch) {
        ASSERT_TRUE(Panel().Playing()) << "no video is playing";
        if (!watch) {
            Panel().SkipButton->Click();
            return;
        }
        Run(HouseAdPanel::CountdownSeconds + 0.1);
        ASSERT_TRUE(Panel().CloseButton->ActiveInHierarchy());
        Panel().CloseButton->Click();
    }
    // The record as the save file holds it now.
    GameData Saved() {
        StorageManager reader(game().StorageManager->SaveFilePath(), false);
        EXPECT_TRUE(reader.LoadData());
        return reader.GameData;
    }
};
