/*
 * Gives the advert tests a video service driven by hand and a fixture that puts an AdvertManager
 * on top of it. The manager owns the ScriptedMediation while the fixture keeps a raw pointer to
 * it, so a test can call FinishLoad and EndVideo and then read the recorded load requests,
 * placements and consent values. SetUp builds the manager but does not step it, so a test has to
 * call Update, Step or StartWithVideo before the service comes up.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/DataFolder.h"
#include "engine/files/Settings.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Reachability.h"
#include "engine/time/Clock.h"
#include "offers/AdvertManager.h"
#include "offers/MediationService.h"
#include "services/ConsentManager.h"
#include "shell/GameManager.h"

// A mediation service whose every answer the test gives by hand.
class ScriptedMediation : public MediationService {
public:
    void SetHasUserConsent(bool hasConsent) override { consentGiven.push_back(hasConsent); }
    void Initialize() override {
        initialized = true;
        // The callback runs inside this call, so the manager's reaction, such as its first load
        // request, has already been recorded when Initialize returns.
        if (OnInitialized) OnInitialized();
    }
    void SetDebugTools(bool) override {}
    void LoadRewardedAd() override { ++loadRequests; }
    bool IsRewardedAdReady() const override { return ready; }
    void ShowRewardedAd(const std::string& placement) override {
        // Showing uses the video up at once, so a second show before the next successful
        // FinishLoad finds none ready.
        ready = false;
        shownPlacements.push_back(placement);
    }

    void FinishLoad(bool success) {
        if (success) {
            // Set before the callback, so code that runs in it already sees the video as
            // available.
            ready = true;
            OnRewardedAdLoaded();
        } else {
            OnRewardedAdLoadFailed("no fill");
        }
    }
    // The shown video ends: watched to the end (reward, then close) or skipped.
    void EndVideo(bool watched) {
        if (watched) OnRewardedAdReceivedReward();
        OnRewardedAdHidden();
    }

    bool initialized = false;
    bool ready = false;
    int loadRequests = 0;
    std::vector<bool> consentGiven;
    std::vector<std::string> shownPlacements;
};

// The video layer on its own: an online device, consent settled, a
// preference store in a temporary folder and the manager over a scripted
// service, stepped by hand.
class AdvertFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvix-adverts-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so the folder's real name can be read from pattern
        // only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        previousDataFolder = Engine::DataFolder::Path();
        std::string error;
        ASSERT_TRUE(Engine::DataFolder::Initialize(folder.string(), error)) << error;
        ASSERT_TRUE(Engine::PreferenceStore::Shared().Open(folder / "preferences.sqlite3"));
        ASSERT_TRUE(Engine::Settings::Instance().Load("", error)) << error;
        Engine::Clock::Instance().ResetForTests();
        Engine::Clock::Instance().SetUtcNow(std::chrono::sys_days{std::chrono::year{2027} / 1 / 4} + std::chrono::hours(12));
        Engine::Reachability::SetForcedOffline(false);
        // Lifting the forced offline state cannot help a machine without a network, so the test is
        // skipped there. TearDown still runs then, with adverts empty.
        if (!game.HasInternet()) GTEST_SKIP() << "this machine has no network interface up";
        consent.Initialized = true;
        consent.HasConsent = true;
        auto owned = std::make_unique<ScriptedMediation>();
        // Taken before the move empties owned; the pointer is good until TearDown resets adverts.
        service = owned.get();
        adverts = std::make_unique<AdvertManager>(std::move(owned));
    }
    void TearDown() override {
        // The manager and the service it owns go first, before the store is closed and its folder
        // deleted.
        adverts.reset();
        Engine::Reachability::SetForcedOffline(false);
        Engine::PreferenceStore::Shared().Close();
        Engine::Clock::Instance().ResetForTests();
        std::string error;
        Engine::DataFolder::Initialize(previousDataFolder.string(), error);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // Steps the manager `seconds` in frames of 1/60 s.
    void Step(double seconds) {
        // The slack of 1e-9 keeps rounding in the summed t from adding a frame: Step(0.1) should
        // run six frames, not a seventh because t came out just under 0.1.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60.0) adverts->Update(1.0f / 60.0f);
    }
    // Started and loaded: one video ready.
    void StartWithVideo() {
        adverts->Update(0);
        ASSERT_TRUE(service->initialized);
        service->FinishLoad(true);
    }

    GameManager game;
    ConsentManager consent;
    std::unique_ptr<AdvertManager> adverts;
    ScriptedMediation* service = nullptr;
    std::filesystem::path folder;
    std::filesystem::path previousDataFolder;
};
