#include <gtest/gtest.h>

#include <SDL.h>

#include <deque>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/files/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "services/AnalyticsLog.h"
#include "services/FBManager.h"
#include "services/NotificationManager.h"
#include "services/ServicesCoreManager.h"
#include "shell/GameManager.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/GameHarness.h"

namespace {
int SocialActivations() {
    int count = 0;
    std::ifstream in(AnalyticsLog::FilePath());
    for (std::string line; std::getline(in, line);) {
        const auto json = nlohmann::json::parse(line);
        count += json["service"] == "social" && json["name"] == "activate_app";
    }
    return count;
}

void PushFocus(Uint32 windowId, Uint8 change) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = windowId;
    event.window.event = change;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// The game in a real window: each return from the background (the window
// losing and then regaining focus) reports one more app activation to the
// social SDK; a focus gained without a loss before it is no return.
TEST(SocialActivation, TwoReturnsFromTheBackgroundAreTwoActivations) {
    PrivateDisplay display;
    if (!display.Ready()) GTEST_SKIP() << "Xvfb could not be started";
    GameHarness harness("2026-12-23T08:00:00Z", true);
    std::string error;
    ASSERT_TRUE(Engine::Settings::Instance().Load("", error)) << error;
    Engine::Settings::Instance().Set("ConsentApplies", false);
    harness.StartUp();
    ASSERT_TRUE(harness.RunUntil([&] { return harness.Game().StartUpFinished(); }, 30));
    // The X server's own focus events for the new window come on its clock,
    // not the game's: on a loaded machine they can arrive after many game
    // frames. They are let in first, so only the events below are counted.
    SDL_Window* sdlWindow = Engine::App::Instance().GetRenderer().Window();
    const Uint32 settleStart = SDL_GetTicks();
    while (SDL_GetTicks() - settleStart < 500 ||
           (!(SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_INPUT_FOCUS) && SDL_GetTicks() - settleStart < 3000)) {
        harness.Run(0.05);
        SDL_Delay(10);
    }
    const int before = SocialActivations();
    ASSERT_GE(before, 1);
    const Uint32 window = SDL_GetWindowID(sdlWindow);

    PushFocus(window, SDL_WINDOWEVENT_FOCUS_GAINED);
    harness.Run(0.1);
    EXPECT_EQ(SocialActivations(), before);
    for (int i = 0; i < 2; ++i) {
        PushFocus(window, SDL_WINDOWEVENT_FOCUS_LOST);
        harness.Run(0.1);
        PushFocus(window, SDL_WINDOWEVENT_FOCUS_GAINED);
        harness.Run(0.1);
    }
    EXPECT_EQ(SocialActivations(), before + 2);
    EXPECT_EQ(FBManager::Instance->Activations(), before + 2);
    Engine::Settings::Instance().Load("", error);
}

// A permission request the player has not answered yet, then Denied.
class SlowRequest : public NotificationPermissionRequest {
public:
    explicit SlowRequest(int pendingLooks) : pending_(pendingLooks) {}
    std::string Status() override { return pending_-- > 0 ? "RequestPending" : "Denied"; }

private:
    int pending_;
};

// The permission routine looks again each frame while the request is
// pending, then logs the result once.
TEST(Notifications, PendingRequestIsAwaitedAndItsResultLoggedOnce) {
    GameHarness harness;
    NotificationManager notifications;
    notifications.CreateRequest = [] { return std::make_unique<SlowRequest>(3); };
    Engine::Log::SetVerbose(true);
    ::testing::internal::CaptureStderr();
    notifications.Init();
    harness.Run(2 * GameHarness::FrameStep);
    EXPECT_EQ(notifications.Status(), "RequestPending");
    harness.Run(0.5);
    const std::string log = ::testing::internal::GetCapturedStderr();
    Engine::Log::SetVerbose(false);
    EXPECT_EQ(notifications.Status(), "Denied");
    const auto first = log.find("Permission result: Denied");
    EXPECT_NE(first, std::string::npos) << log;
    EXPECT_EQ(first, log.rfind("Permission result:")) << log;
}

Engine::Task AwaitCore(ServicesCoreManager* core, bool* done) {
    co_await core->Load();
    *done = true;
}

// An initialisation error of the services core is logged and Load still
// completes, so the start-up goes on.
TEST(ServicesCore, InitialisationErrorIsLoggedAndLoadCompletes) {
    GameHarness harness;
    ServicesCoreManager core;
    std::string seen;
    core.Initialize = [&seen](const std::string& environment) {
        seen = environment;
        throw std::runtime_error("vendor services unreachable");
    };
    bool done = false;
    ::testing::internal::CaptureStderr();
    Engine::Scheduler::Instance().Start(AwaitCore(&core, &done));
    harness.Run(0.1);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(done);
    EXPECT_EQ(seen, "production");
    EXPECT_NE(log.find("vendor services unreachable"), std::string::npos) << log;
}
}  // namespace
