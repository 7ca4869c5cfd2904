#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "services/RemoteConfigService.h"

namespace Engine {
class WebRequest;
}

// The configuration service of the desktop build: one JSON object of
// key -> text, read from the address in the setting "RemoteConfigUrl" (https,
// or plain http to the loopback address, sent with the access token under
// "Authentication") or from the local file that setting names. Documents over
// 1 MB, not JSON, or not an object of texts fail the fetch; nothing of them
// is kept. Numbers and booleans are taken as their JSON text, and an object
// as its compact JSON text (so a remote dialog can be written in place).
// There is no push messaging on desktop: no token ever arrives.
class DesktopRemoteConfig : public RemoteConfigService {
public:
    Engine::Task CheckDependencies(std::string& status) override;
    Engine::Task Fetch() override;
    FetchStatus LastFetchStatus() const override { return status_; }
    void Activate(std::function<void()> done) override;
    std::optional<std::string> GetValue(const std::string& key) const override;
    bool IsLocalSource() const override;
    void SubscribeMessaging(std::function<void(const std::string&)> onToken,
                            std::function<void(const std::string&)> onMessage) override;

    // The start-up waits for the fetch, so a server that does not answer
    // fails it after this long (10 s unless set).
    void SetTimeout(double seconds) { totalSeconds_ = seconds; }

    // The key -> text pairs of one document; none, with `error` filled, when
    // the document does not have that form.
    static std::optional<std::map<std::string, std::string>> ReadDocument(const std::string& text,
                                                                          std::string& error);

private:
    // Where the configuration comes from, read from the settings.
    struct Source {
        std::string url;   // set for a web address
        std::string path;  // set for a local file
    };
    static std::optional<Source> ReadSource(std::string& problem);
    // Reads a file source at once (none returned), or sends the request for
    // a web source; none, with the status set, when there is nothing to wait for.
    std::shared_ptr<Engine::WebRequest> StartFetch();
    void FinishFetch(const Engine::WebRequest& request);
    // Keeps the fetched document when it reads; sets the status either way.
    void Receive(const std::string& text);

    double totalSeconds_ = 10;
    FetchStatus status_ = FetchStatus::Pending;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
};
