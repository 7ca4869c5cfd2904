#pragma once
#include <map>
#include <memory>

typedef void CURL;
typedef void CURLM;

namespace Engine {

class WebRequest;

// The running web requests, driven by libcurl's multi interface. The app
// loop calls Update once per frame: it moves every transfer on as far as it
// can without waiting, then finishes the requests that are done and runs
// their completion callbacks, all on the calling (main) thread.
class WebRequests {
public:
    static WebRequests& Instance();

    // One step of every running request.
    void Update();

    // Waits up to `milliseconds` for network activity (tools and tests that
    // have no frame loop call this between Updates).
    void Wait(int milliseconds);

    size_t ActiveCount() const { return active.size(); }

private:
    friend class WebRequest;
    WebRequests();
    ~WebRequests();

    bool Start(const std::shared_ptr<WebRequest>& request);
    void Stop(WebRequest& request);

    CURLM* multi = nullptr;
    std::map<CURL*, std::shared_ptr<WebRequest>> active;
};

}  // namespace Engine
