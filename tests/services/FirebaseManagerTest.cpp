/*
 * Steps FirebaseManager through consent, network, dependency and fetch states, and checks when
 * published values reach the Presets records and the dialog list. The manager owns a fake service,
 * which the fixture keeps reaching through a raw pointer to change results and count fetches. Each
 * simulated frame runs the manager's check, then the scheduler, then any activation left pending.
 * Presets, the scheduler, the clock, the forced network state and the test token are shared by the
 * whole process, so the fixture puts them back around the tests.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/system/Reachability.h"
#include "engine/task/Scheduler.h"
#include "engine/time/Clock.h"
#include "foundation/presets/Presets.h"
#include "foundation/session/Constants.h"
#include "offers/CustomDialogManager.h"
#include "services/ConsentManager.h"
#include "services/FirebaseManager.h"
#include "services/RemoteConfigApplier.h"
#include "tests/services/FakeRemoteConfig.h"

namespace {

// FirebaseManager over a configuration service set up by the test, with
// consent settled and the frames stepped by hand.
class FirebaseManagerTest : public ::testing::Test {
protected:
    // Begins offline with consent settled, so a test starts the fetch just by lifting the forced
    // offline state.
    void SetUp() override {
        Presets::Reset();
        Engine::Clock::Instance().ResetForTests();
        Engine::Reachability::SetForcedOffline(true);
        auto owned = std::make_unique<FakeRemoteConfig>();
        // Taken before the move below, which leaves owned null. The pointer is good only while
        // firebase holds this service.
        service = owned.get();
        // Fills every key first, so that no missing key stops the applying. The lines after it
        // replace the values whose keys need another form, and set a play cost that differs from
        // the built-in one.
        for (const auto& key : RemoteConfigApplier::Keys()) service->published[key] = "1";
        service->published["base_gem_value"] = "1,2,3,4";
        service->published["base_coin_value"] = "5,6,7,8";
        service->published["bonus_chest_value"] = "9,10";
        service->published["reroll_bingo_cost"] = "ad,0";
        service->published["play_cost"] = "77";
        service->published["custom_dialog_vars"] = "d";
        service->published["d"] = R"({"dialogType":"gems","location":"next-level"})";
        firebase = std::make_unique<FirebaseManager>(std::move(owned));
        consent.Initialized = true;
    }
    void TearDown() override {
        // Tasks are stopped while the manager still exists, so none of them can resume into a
        // destroyed one.
        Engine::Scheduler::Instance().StopAll();
        // Released here rather than with the members, because consent and dialogs are declared
        // after it and would otherwise be destroyed first.
        firebase.reset();
        Engine::Reachability::SetForcedOffline(false);
        Constants::TestToken.clear();
        Presets::Reset();
    }

    // One frame: the per-frame check, then the scheduled tasks.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Engine::Clock::Instance().BeginFrame(1.0 / 60.0);
            firebase->FrameCheck();
            Engine::Scheduler::Instance().Update();
            // Completes last, so an activation begun by the tasks of this frame delivers its
            // values before the frame ends.
            if (service->pendingActivation) service->CompleteActivation();
        }
    }

    FakeRemoteConfig* service = nullptr;
    std::unique_ptr<FirebaseManager> firebase;
    ConsentManager consent;
    CustomDialogManager dialogs;
};

}  // namespace

// Offline nothing is fetched; coming online fetches once and applies it;
// losing and regaining the network does not fetch again.
TEST_F(FirebaseManagerTest, OfflineThenOnlineFetchesOnce) {
    Frames(10);
    EXPECT_EQ(service->fetches, 0);
    EXPECT_FALSE(firebase->InvokedInitialization);
    // Shows that the built-in value is not 77, so the same number further down can only come from
    // the fetch.
    EXPECT_NE(Presets::Int("PlayPreset").Value, 77);

    Engine::Reachability::SetForcedOffline(false);
    Frames(10);
    EXPECT_EQ(service->fetches, 1);
    EXPECT_EQ(firebase->PlayPreset.Value, 77);
    EXPECT_EQ(firebase->BaseGemValuesPreset[3]->Value, 4);
    ASSERT_EQ(dialogs.DialogList.size(), 1u);

    Engine::Reachability::SetForcedOffline(true);
    Frames(3);
    Engine::Reachability::SetForcedOffline(false);
    Frames(10);
    EXPECT_EQ(service->fetches, 1);
    EXPECT_EQ(dialogs.DialogList.size(), 1u);
}

// The check waits for consent to be settled before it starts anything.
TEST_F(FirebaseManagerTest, NothingStartsBeforeConsentIsSettled) {
    consent.Initialized = false;
    // The network is up from here on, so consent is the one condition holding the fetch back.
    Engine::Reachability::SetForcedOffline(false);
    Frames(10);
    EXPECT_EQ(service->fetches, 0);
    consent.Initialized = true;
    Frames(10);
    EXPECT_EQ(service->fetches, 1);
}

// An unavailable service, or a fetch that fails or is still pending, leaves
// every record as it was.
TEST_F(FirebaseManagerTest, UnavailableFailedOrPendingAppliesNothing) {
    // The last column is the expected number of fetches: 0 when the dependency check already ends
    // the start-up, 1 when the fetch runs but brings no usable result.
    const struct {
        std::string dependency;
        RemoteConfigService::FetchStatus fetch;
        int fetches;
    } cases[] = {
        {"MissingDependencies", RemoteConfigService::FetchStatus::Success, 0},
        {"Available", RemoteConfigService::FetchStatus::Failure, 1},
        {"Available", RemoteConfigService::FetchStatus::Pending, 1},
    };
    Engine::Reachability::SetForcedOffline(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dependency + " " + std::to_string(int(c.fetch)));
        // Copies the published values from the previous service, so this must come before
        // firebase.reset() destroys that one.
        auto owned = std::make_unique<FakeRemoteConfig>(*service);
        owned->dependencyStatus = c.dependency;
        owned->fetchResult = c.fetch;
        // The copy carries the old count along: the third case would start at 1 from the second
        // and end at 2.
        owned->fetches = 0;
        firebase.reset();
        service = owned.get();
        firebase = std::make_unique<FirebaseManager>(std::move(owned));
        const int before = Presets::Int("PlayPreset").Value;
        testing::internal::CaptureStderr();
        Frames(10);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(service->fetches, c.fetches);
        // Initialized follows the dependency status alone, so it is true even when the fetch fails
        // or stays pending.
        EXPECT_EQ(firebase->Initialized, c.dependency == "Available");
        EXPECT_EQ(Presets::Int("PlayPreset").Value, before);
        EXPECT_TRUE(dialogs.DialogList.empty());
        if (c.dependency != "Available")
            EXPECT_NE(log.find("Could not resolve all Firebase dependencies: MissingDependencies"), std::string::npos)
                << log;
    }
}

// The values are applied only once activation completes, after the
// start-up's await of Load has moved on.
TEST_F(FirebaseManagerTest, ValuesArriveWhenActivationCompletes) {
    Engine::Reachability::SetForcedOffline(false);
    firebase->InvokedInitialization = false;
    auto handle = Engine::Scheduler::Instance().Start(firebase->Load());
    // Steps the scheduler without completing the activation, unlike Frames. The limit of ten makes
    // a Load that never ends fail the check below instead of hanging the test.
    for (int i = 0; i < 10 && handle.IsRunning(); ++i) {
        Engine::Clock::Instance().BeginFrame(1.0 / 60.0);
        Engine::Scheduler::Instance().Update();
    }
    EXPECT_FALSE(handle.IsRunning());
    ASSERT_TRUE(service->pendingActivation);
    EXPECT_NE(Presets::Int("PlayPreset").Value, 77);
    service->CompleteActivation();
    EXPECT_EQ(Presets::Int("PlayPreset").Value, 77);
}

// Going online also subscribes to messaging. The token handler stores its argument in
// Constants::TestToken, which outlives the test and is therefore cleared in TearDown.
TEST_F(FirebaseManagerTest, TokenHookKeepsTheRegistrationToken) {
    Engine::Reachability::SetForcedOffline(false);
    Frames(5);
    // Calling an empty std::function throws, so the test stops here if nothing has subscribed.
    ASSERT_TRUE(service->tokenHandler);
    service->tokenHandler("token-42");
    EXPECT_EQ(Constants::TestToken, "token-42");
    service->messageHandler("hello");  // received and left alone
    EXPECT_EQ(Constants::TestToken, "token-42");
}
