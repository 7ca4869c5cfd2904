#pragma once
#include <functional>
#include <optional>
#include <string>

namespace Engine {
class Task;
}

// The outside configuration service as the game uses it: a dependency check,
// one fetch, the status of the last fetch, activation of the fetched values,
// reads of the activated values by key, and the messaging events (the push
// registration token and incoming messages). Every callback it makes runs on
// the main loop.
class RemoteConfigService {
public:
    enum class FetchStatus { Success, Failure, Pending };

    virtual ~RemoteConfigService() = default;

    // "Available" when the service can run here; otherwise the reason it cannot.
    virtual Engine::Task CheckDependencies(std::string& status) = 0;
    // Fetches the configuration afresh (nothing cached is reused); ends when
    // the fetch is over, with LastFetchStatus telling how it went.
    virtual Engine::Task Fetch() = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    // Makes the fetched values the active ones; `done` runs on the main loop
    // once that is complete.
    virtual void Activate(std::function<void()> done) = 0;
    // The activated value of `key` as text; none when the key is not published.
    virtual std::optional<std::string> GetValue(const std::string& key) const = 0;
    // Whether the configuration is read from this machine (a file or the
    // loopback address), so fetching needs no network.
    virtual bool IsLocalSource() const = 0;

    // The messaging events; empty handlers unsubscribe.
    virtual void SubscribeMessaging(std::function<void(const std::string& token)> onToken,
                                    std::function<void(const std::string& message)> onMessage) = 0;
};
