#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/task/Task.h"
#include "engine/task/WaitFrames.h"
#include "services/RemoteConfigService.h"

// A configuration service the test sets up: its dependency status, the
// status and values of its fetch, and a count of fetches. Activation
// completes at the next frame, as the real service's continuation does.
class FakeRemoteConfig : public RemoteConfigService {
public:
    std::string dependencyStatus = "Available";
    FetchStatus fetchResult = FetchStatus::Success;
    std::map<std::string, std::string> published;
    bool local = true;
    int fetches = 0;
    std::function<void(const std::string&)> tokenHandler;
    std::function<void(const std::string&)> messageHandler;

    Engine::Task CheckDependencies(std::string& status) override {
        status = dependencyStatus;
        co_await Engine::NextFrame();
    }
    Engine::Task Fetch() override {
        ++fetches;
        status_ = FetchStatus::Pending;
        co_await Engine::NextFrame();
        status_ = fetchResult;
    }
    FetchStatus LastFetchStatus() const override { return status_; }
    void Activate(std::function<void()> done) override {
        active_ = published;
        pendingActivation = std::move(done);
    }
    // Runs the activation's completion, as the service does on the main loop.
    void CompleteActivation() {
        auto done = std::move(pendingActivation);
        pendingActivation = nullptr;
        if (done) done();
    }
    std::optional<std::string> GetValue(const std::string& key) const override {
        auto it = active_.find(key);
        if (it == active_.end()) return std::nullopt;
        return it->second;
    }
    bool IsLocalSource() const override { return local; }
    void SubscribeMessaging(std::function<void(const std::string&)> onToken,
                            std::function<void(const std::string&)> onMessage) override {
        tokenHandler = std::move(onToken);
        messageHandler = std::move(onMessage);
    }

    std::function<void()> pendingActivation;

private:
    FetchStatus status_ = FetchStatus::Pending;
    std::map<std::string, std::string> active_;
};
