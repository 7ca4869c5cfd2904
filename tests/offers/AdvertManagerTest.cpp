/*
 * Checks how the manager runs rewarded videos over the scripted service: when it starts, how it
 * retries failed loads, which callbacks a show runs and what changes during an ad pause. The tests
 * drive it through Update and ShowRewardedAd, answer for the service with FinishLoad and EndVideo,
 * and compare the calls and counts recorded on the way. The first Update that finds the device
 * online and consent settled initializes the service, so it comes before anything that needs a
 * load. Two further tests read revenue events back from the analytics log and click a button bound
 * to a placement.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/IsoTime.h"
#include "engine/scene/Button.h"
#include "engine/system/Reachability.h"
#include "engine/time/Clock.h"
#include "foundation/prefs/NativeData.h"
#include "offers/AdButtonActivity.h"
#include "services/AnalyticsLog.h"
#include "tests/offers/AdvertFixture.h"

namespace {
using AdvertManagerTest = AdvertFixture;

// The conditions are met one at a time: offline without consent settled, online without it, then
// both. The service may come up only in the last of these frames, and a further frame must not
// hand consent over again.
TEST_F(AdvertManagerTest, StartsOnlyOnlineWithConsentSettledAndHandsConsentOverFirst) {
    Engine::Reachability::SetForcedOffline(true);
    consent.Initialized = false;
    adverts->Update(0.1f);
    Engine::Reachability::SetForcedOffline(false);
    adverts->Update(0.1f);
    EXPECT_FALSE(service->initialized) << "consent not settled yet";
    consent.Initialized = true;
    adverts->Update(0.1f);
    EXPECT_TRUE(service->initialized);
    EXPECT_EQ(service->consentGiven, std::vector<bool>{true});
    EXPECT_EQ(service->loadRequests, 1) << "the first video is loaded once the service is up";
    adverts->Update(0.1f);
    EXPECT_EQ(service->consentGiven.size(), 1u) << "started once";
}

// Each failed load waits 2^min(n, 6) seconds before the next; a load resets the count.
TEST_F(AdvertManagerTest, FailedLoadsBackOffUpTo64SecondsAndResetAfterALoad) {
    adverts->Update(0);
    struct Case {
        bool loadSucceeds;
        double expectedRetry;  // negative: no retry
    };
    // The fourth load succeeds and clears the count, so the waits start again at 2 after 2, 4 and
    // 8. The eight failures that follow reach 64 at the sixth and stay there; without the cap the
    // last two would wait 128 and 256 seconds.
    const std::vector<Case> cases = {{false, 2}, {false, 4}, {false, 8}, {true, -1}, {false, 2},
                                     {false, 4}, {false, 8}, {false, 16}, {false, 32}, {false, 64},
                                     {false, 64}, {false, 64}};
    for (size_t i = 0; i < cases.size(); ++i) {
        // The successful case leaves a video ready, which is cleared so that the next failure
        // starts from none.
        service->ready = false;
        const int requestsBefore = service->loadRequests;
        service->FinishLoad(cases[i].loadSucceeds);
        EXPECT_DOUBLE_EQ(adverts->PendingRetrySeconds(), cases[i].expectedRetry) << "load " << i;
        if (cases[i].expectedRetry < 0) continue;
        // Stops 0.1 s short of the wait and then steps 0.2 s across it, which pins the retry from
        // both sides: a wait of 2 s must end between 1.9 and 2.1 s.
        Step(cases[i].expectedRetry - 0.1);
        EXPECT_EQ(service->loadRequests, requestsBefore) << "load " << i << " retried early";
        Step(0.2);
        EXPECT_EQ(service->loadRequests, requestsBefore + 1) << "load " << i << " not retried";
    }
}

TEST_F(AdvertManagerTest, WatchedVideoPaysOnceAndClosesSkippedOnePaysNothing) {
    StartWithVideo();
    struct Case {
        bool watched;
        int expectedPaid;
    };
    for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
        // Set by hand because the show in the previous pass used the video up and the load that
        // followed was not answered.
        service->ready = true;
        int paid = 0;
        int closed = 0;
        adverts->ShowRewardedAd("FREE_GEMS", [&] { ++paid; }, [&] { ++closed; });
        EXPECT_EQ(service->shownPlacements.back(), "FREE_GEMS");
        // Counted after the show, so the one extra request below belongs to the end of the video.
        const int loadsBefore = service->loadRequests;
        service->EndVideo(c.watched);
        // A second reward event of the same video must not pay again.
        if (c.watched) service->OnRewardedAdReceivedReward();
        EXPECT_EQ(paid, c.expectedPaid) << (c.watched ? "watched" : "skipped");
        // The second callback runs when the video closes, watched or not, so it counts 1 in both
        // cases and says nothing about payment.
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(service->loadRequests, loadsBefore + 1) << "the next video loads at once";
    }
}

TEST_F(AdvertManagerTest, NoVideoReadyRunsTheFailCallbackAtOnce) {
    // Starts the service and requests a load that stays unanswered, so no video is ready below.
    adverts->Update(0);
    int paid = 0;
    int failed = 0;
    adverts->ShowRewardedAd("MORE_COINS", [&] { ++paid; }, [&] { ++failed; });
    EXPECT_FALSE(adverts->IsRewardedVideoAvailable());
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(service->shownPlacements.empty());
}

// The first call uses the one loaded video. The second finds none and has its close callback run
// at once, yet its callbacks still take the place of the first pair, so they receive the outcome
// when the first call's video ends.
TEST_F(AdvertManagerTest, OnlyTheSecondOfTwoQuickCallsGetsTheOutcome) {
    StartWithVideo();
    std::vector<std::string> calls;
    adverts->ShowRewardedAd("SLIDER", [&] { calls.push_back("first paid"); }, [&] { calls.push_back("first closed"); });
    adverts->ShowRewardedAd("SLIDER", [&] { calls.push_back("second paid"); }, [&] { calls.push_back("second closed"); });
    calls.clear();  // the second found no video ready and was told at once
    service->EndVideo(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"second paid", "second closed"}));
}

TEST_F(AdvertManagerTest, AdPauseRewardsWithoutAVideoOnTheNextFrame) {
    adverts->Update(0);
    const auto now = Engine::Clock::Instance().UtcNow();
    // The fixture's clock stands at 12:00 UTC, so the stored pause runs until 12:15.
    NativeData::Instance().SetKey<std::string>(PrefKeys::PAUSE_AD_TIMESTAMP,
                                               Engine::IsoTime::Format(now + std::chrono::minutes(15)));
    // No load has been answered, so this availability comes from the pause alone.
    EXPECT_TRUE(adverts->IsRewardedVideoAvailable());
    std::vector<std::string> calls;
    adverts->ShowRewardedAd("FREE_GEMS", [&] { calls.push_back("paid"); }, [&] { calls.push_back("closed"); });
    // The reward is put off to a later frame, so a caller can finish its own work before either
    // callback runs.
    EXPECT_TRUE(calls.empty());
    adverts->Update(0.016f);
    // A second frame shows that the callbacks run once and are not repeated.
    adverts->Update(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"paid", "closed"}));
    EXPECT_TRUE(service->shownPlacements.empty());

    // Over, or unreadable: videos again.
    for (const std::string& stored : {Engine::IsoTime::Format(now - std::chrono::seconds(1)), std::string("garbled")}) {
        NativeData::Instance().SetKey<std::string>(PrefKeys::PAUSE_AD_TIMESTAMP, stored);
        EXPECT_FALSE(AdvertManager::AdsPaused()) << stored;
    }
}

TEST_F(AdvertManagerTest, RevenueGoesToAttributionAndAnalytics) {
    AdInfo info{"HouseAds", "house-rewarded", "FREE_COINS", "REWARDED", 0.25};
    adverts->TrackAdRevenue(info);
    std::ifstream log(AnalyticsLog::FilePath());
    std::vector<nlohmann::json> events;
    // The log holds one JSON object per line in the order written, so events[0] is the attribution
    // record and events[1] the impression.
    for (std::string line; std::getline(log, line);) events.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["service"], "attribution");
    EXPECT_EQ(events[0]["name"], "ad_revenue");
    EXPECT_EQ(events[0]["parameters"]["placement"], "FREE_COINS");
    EXPECT_EQ(events[0]["parameters"]["currency"], "USD");
    EXPECT_EQ(events[1]["name"], "ad_impression");
    EXPECT_DOUBLE_EQ(events[1]["parameters"]["value"].get<double>(), 0.25);
    EXPECT_EQ(events[1]["parameters"]["ad_source"], "HouseAds");
    EXPECT_EQ(events[1]["parameters"]["ad_format"], "REWARDED");
}

TEST_F(AdvertManagerTest, AdButtonPlaysItsPlacementAndRunsItsLists) {
    StartWithVideo();
    auto button = Engine::Node::Create<Engine::Button>("VideoButton");
    AdButtonActivity activity(*button, "BINGO_REROLL");
    std::vector<std::string> calls;
    activity.OnSuccess = [&] { calls.push_back("success"); };
    activity.OnFail = [&] { calls.push_back("fail"); };
    button->Click();
    ASSERT_EQ(service->shownPlacements, std::vector<std::string>{"BINGO_REROLL"});
    service->EndVideo(true);
    // OnFail runs after a watched video as well, because closing triggers it. A handler there must
    // not take the call to mean that nothing was paid.
    EXPECT_EQ(calls, (std::vector<std::string>{"success", "fail"}));
    calls.clear();
    button->Click();  // the next video is still loading
    EXPECT_EQ(calls, std::vector<std::string>{"fail"});
}
}  // namespace
