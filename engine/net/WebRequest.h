#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/WebResult.h"

typedef void CURL;
struct curl_slist;

namespace Engine {

// One HTTP(S) GET, run by libcurl inside WebRequests::Update on the main
// thread: request headers, the body kept in memory or streamed into a file,
// the download progress as a fraction, connect / stall / total time-outs, and
// the result, HTTP status and error text once done. HTTPS always verifies the
// server's certificate and host name. Redirects (at most five) are followed
// only to https, or to plain http on the same loopback host; a request
// carrying its own headers is never redirected.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    // A new GET of `url`, not yet sent.
    static std::shared_ptr<WebRequest> Get(const std::string& url);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Set before Send.
    void SetRequestHeader(const std::string& name, const std::string& value);
    // Streams the body into `path` (replaced); the file is removed again when
    // the request does not succeed, so no half download is left behind.
    void DownloadToFile(const std::filesystem::path& path);
    void SetConnectTimeout(double seconds) { connectTimeout = seconds; }
    // The whole request must finish within this time; 0 = no limit.
    void SetTimeout(double seconds) { totalTimeout = seconds; }
    // Fails the request when no byte arrives for this long; 0 = no limit.
    void SetStallTimeout(double seconds) { stallTimeout = seconds; }
    // The largest body accepted, in memory or in the file.
    void SetMaxBodyBytes(uint64_t bytes) { maxBodyBytes = bytes; }
    // Runs on the main thread inside WebRequests::Update once the request is done.
    void OnComplete(std::function<void(WebRequest&)> callback) { onComplete = std::move(callback); }

    // Starts the request; false when it was sent already, or when it cannot
    // start (it is then done, with the error).
    bool Send();
    // Stops a running request; it ends as a ConnectionError "Request aborted"
    // without running the completion callback.
    void Abort();

    bool IsDone() const { return result != WebResult::InProgress; }
    WebResult Result() const { return result; }
    // The HTTP status of the answer, 0 when there was none.
    long ResponseCode() const { return responseCode; }
    // Why the request did not succeed; empty on success. The host never
    // appears in it (hosts are settings that stay out of logs).
    const std::string& Error() const { return error; }
    // The body kept in memory (empty when streamed into a file).
    const std::string& Text() const { return body; }
    // 0 to 1: the share of the announced body received while running; 1 once
    // succeeded, 0 once failed (the body is not kept).
    float DownloadProgress() const;
    uint64_t DownloadedBytes() const { return receivedBytes; }
    const std::string& Url() const { return url; }

private:
    friend class WebRequests;
    explicit WebRequest(std::string url);

    static constexpr int MaxRedirects = 5;

    bool Prepare(std::string& failure);
    // Starts the request again towards `target` when it may go there; false
    // with the reason otherwise.
    bool FollowRedirect(const std::string& target, std::string& refusal);
    void Finish(int curlCode);
    void Fail(WebResult kind, const std::string& message);

    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static int OnProgress(void* self, int64_t total, int64_t now, int64_t, int64_t);

    std::string url;
    // The address asked now: `url`, or where redirects have led.
    std::string currentUrl;
    int redirectsFollowed = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    std::filesystem::path filePath;
    double connectTimeout = 15;
    double totalTimeout = 0;
    double stallTimeout = 30;
    uint64_t maxBodyBytes = 0;  // 0 = the default for memory or file
    std::function<void(WebRequest&)> onComplete;

    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    FILE* file = nullptr;
    bool writeFailed = false;
    bool tooLarge = false;
    std::string body;
    uint64_t receivedBytes = 0;
    int64_t announcedBytes = 0;
    char errorBuffer[256] = {};

    WebResult result = WebResult::InProgress;
    long responseCode = 0;
    std::string error;
};

}  // namespace Engine
