/*
 * Drives every running HTTP transfer through one curl multi handle, on whichever thread calls
 * Update. Start puts a request's easy handle into the multi handle and into `active`, whose shared
 * pointer keeps the request alive while curl works on it. Update moves the transfers on, takes
 * finished ones out of both places, and only then lets them finish and call back.
 */
#include "engine/net/WebRequests.h"

#include <vector>

#include <curl/curl.h>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"

namespace Engine {

WebRequests& WebRequests::Instance() {
    static WebRequests requests;
    return requests;
}

WebRequests::WebRequests() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    if (!multi) Log::Error("cannot start the web request engine");
}

WebRequests::~WebRequests() {
    for (auto& [easy, request] : active) curl_multi_remove_handle(multi, easy);
    active.clear();
    if (multi) curl_multi_cleanup(multi);
}

bool WebRequests::Start(const std::shared_ptr<WebRequest>& request) {
    if (!multi || curl_multi_add_handle(multi, request->easy) != CURLM_OK) return false;
    active[request->easy] = request;
    return true;
}

// Erasing may drop the last owner, so `request` must not be touched afterwards unless the caller
// holds its own shared pointer.
void WebRequests::Stop(WebRequest& request) {
    curl_multi_remove_handle(multi, request.easy);
    active.erase(request.easy);
}

void WebRequests::Update() {
    if (!multi || active.empty()) return;
    int running = 0;
    curl_multi_perform(multi, &running);

    // Collect first, then finish: a completion callback may start new requests.
    std::vector<std::pair<std::shared_ptr<WebRequest>, CURLcode>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = active.find(message->easy_handle);
        if (it == active.end()) continue;
        finished.emplace_back(it->second, message->data.result);
    }
    // Taken out before Finish, because a followed redirect adds the same handle again and a later
    // erase would drop the restarted transfer.
    for (auto& [request, code] : finished) {
        curl_multi_remove_handle(multi, request->easy);
        active.erase(request->easy);
        request->Finish(code);
    }
    // A request that followed a redirect is running again and not done.
    for (auto& [request, code] : finished)
        if (request->IsDone() && request->onComplete) request->onComplete(*request);
}

void WebRequests::Wait(int milliseconds) {
    if (!multi || active.empty()) return;
    curl_multi_poll(multi, nullptr, 0, milliseconds, nullptr);
}

}  // namespace Engine
