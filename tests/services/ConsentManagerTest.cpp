#include <gtest/gtest.h>

#include <deque>

#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "services/ConsentManager.h"
#include "tests/support/GameHarness.h"

namespace {
// A consent service whose answers the test sets: update results in turn,
// the status, and a form the test dismisses in the player's place.
class FakeConsentService : public ConsentService {
public:
    class Form : public ConsentForm {
    public:
        explicit Form(FakeConsentService& service) : service_(service) {}
        void Show(std::function<void(std::optional<ConsentError>)> onDismissed) override {
            ++service_.shows;
            service_.dismiss = std::move(onDismissed);
        }

    private:
        FakeConsentService& service_;
    };

    void RequestInfoUpdate(bool underAge, std::function<void(std::optional<ConsentError>)> onUpdated) override {
        ++updates;
        EXPECT_FALSE(underAge);
        std::optional<ConsentError> result;
        if (!updateErrors.empty()) {
            result = updateErrors.front();
            updateErrors.pop_front();
        }
        onUpdated(result);
    }
    bool IsConsentFormAvailable() const override { return true; }
    ConsentStatus Status() const override { return status; }
    bool CanRequestAds() const override { return canRequestAds; }
    void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)> onLoaded) override {
        ++loads;
        if (failLoads > 0) {
            --failLoads;
            onLoaded(nullptr, ConsentError{3, "form unavailable"});
            return;
        }
        onLoaded(std::make_shared<Form>(*this), std::nullopt);
    }

    // The player closes the form, having answered or not.
    void Dismiss() {
        auto done = std::move(dismiss);
        dismiss = nullptr;
        done(std::nullopt);
    }

    std::deque<std::optional<ConsentError>> updateErrors;
    ConsentStatus status = ConsentStatus::NotRequired;
    bool canRequestAds = true;
    int failLoads = 0;
    int updates = 0, loads = 0, shows = 0;
    std::function<void(std::optional<ConsentError>)> dismiss;
};

Engine::Task LoadAndMark(ConsentManager* manager, double* finishedAt, GameHarness* harness) {
    co_await manager->Load();
    *finishedAt = harness->Now();
}

// A consent manager over the fake service, its Load running on the game's frames.
class ConsentManagerTest : public ::testing::Test {
protected:
    void Start() {
        startedAt = harness.Now();
        Engine::Scheduler::Instance().Start(LoadAndMark(&manager, &finishedAt, &harness));
    }
    bool Finished() const { return finishedAt >= 0; }
    double Took() const { return finishedAt - startedAt; }

    GameHarness harness;
    FakeConsentService service;
    ConsentManager manager{&service};
    double startedAt = 0;
    double finishedAt = -1;
};

// No consent required: Load finishes after the first check, a second on,
// with the service's answer.
TEST_F(ConsentManagerTest, NotRequiredFinishesAfterOneCheck) {
    service.canRequestAds = true;
    Start();
    ASSERT_TRUE(harness.RunUntil([this] { return Finished(); }, 5));
    EXPECT_NEAR(Took(), 1.0, 3 * GameHarness::FrameStep);
    EXPECT_TRUE(manager.Initialized);
    EXPECT_TRUE(manager.HasConsent);
    EXPECT_EQ(service.updates, 1);
    EXPECT_EQ(service.loads, 0);
}

// An update that fails is tried again at each check; after three failures
// consent is settled as not given, so the start-up goes on.
TEST_F(ConsentManagerTest, FailedUpdatesAreRetriedThenSettledWithoutConsent) {
    struct Case {
        int failures;
        int updates;
        bool hasConsent;
        double seconds;
    };
    for (const Case c : {Case{2, 3, true, 2.0}, Case{5, 3, false, 3.0}}) {
        SCOPED_TRACE(std::to_string(c.failures) + " failures");
        FakeConsentService failing;
        for (int i = 0; i < c.failures; ++i) failing.updateErrors.push_back(ConsentError{2, "no network"});
        ConsentManager settling(&failing);
        double finished = -1;
        const double started = harness.Now();
        Engine::Scheduler::Instance().Start(LoadAndMark(&settling, &finished, &harness));
        ASSERT_TRUE(harness.RunUntil([&] { return finished >= 0; }, 10));
        EXPECT_NEAR(finished - started, c.seconds, 3 * GameHarness::FrameStep);
        EXPECT_EQ(failing.updates, c.updates);
        EXPECT_TRUE(settling.Initialized);
        EXPECT_EQ(settling.HasConsent, c.hasConsent);
    }
}

// A form dismissed while consent is still required is shown again; a form
// that fails to load is loaded again at the next check; the answer settles.
TEST_F(ConsentManagerTest, RequiredConsentIsAskedUntilAnswered) {
    service.status = ConsentStatus::Required;
    service.canRequestAds = false;
    service.failLoads = 1;
    Start();
    harness.Run(0.5);
    EXPECT_EQ(service.loads, 1);
    EXPECT_EQ(service.shows, 0);
    harness.Run(1.0);
    ASSERT_EQ(service.shows, 1);

    service.Dismiss();
    EXPECT_EQ(service.shows, 2);
    harness.Run(3.0);
    EXPECT_FALSE(Finished());
    EXPECT_FALSE(manager.Initialized);

    service.status = ConsentStatus::Obtained;
    service.canRequestAds = true;
    service.Dismiss();
    ASSERT_TRUE(harness.RunUntil([this] { return Finished(); }, 3));
    EXPECT_TRUE(manager.HasConsent);
    EXPECT_EQ(service.shows, 2);
}
}  // namespace
