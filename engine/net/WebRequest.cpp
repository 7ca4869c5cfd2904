/*
 * Carries out one HTTP GET with a libcurl easy handle, collecting the answer in memory or in a
 * file. Send has Prepare set up the handle and passes the request to WebRequests; while it runs,
 * OnBody stores data and OnProgress notes the announced size. Finish takes curl's result code and
 * either starts the next redirect through FollowRedirect or settles the final result. Failures end
 * in Fail, which closes and removes the download file. Headers, limits and the file path must be
 * set before Send, because Prepare reads them once.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>

#include <curl/curl.h>

#include "engine/net/WebRequests.h"

namespace Engine {

namespace {
constexpr uint64_t DefaultMemoryLimit = uint64_t(64) << 20;
constexpr uint64_t DefaultFileLimit = uint64_t(2) << 30;

// Zero means curl's own default for connecting and no limit for the whole transfer, so a tiny
// positive time must not round down to it: 0.0004 s becomes 1 ms, not 0.
long Milliseconds(double seconds) { return seconds > 0 ? std::max(1L, long(seconds * 1000.0)) : 0L; }

// The host part of `url`, or empty when it does not parse.
std::string HostOf(const std::string& url) {
    std::string host;
    CURLU* parsed = curl_url();
    char* part = nullptr;
    if (parsed && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
        // curl allocates `part`, so it is copied into the string and then released with curl_free.
        host = part;
        curl_free(part);
    }
    if (parsed) curl_url_cleanup(parsed);
    return host;
}

// The scheme ("http", "https") of `url`, lower case, or empty.
std::string SchemeOf(const std::string& url) {
    std::string scheme;
    CURLU* parsed = curl_url();
    char* part = nullptr;
    if (parsed && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_SCHEME, &part, 0) == CURLUE_OK) {
        scheme = part;
        curl_free(part);
    }
    if (parsed) curl_url_cleanup(parsed);
    return scheme;
}

bool IsLoopbackHost(const std::string& host) {
    // The names are compared as text, without any lookup.
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]" || host == "::1";
}

bool IsRedirectStatus(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Hosts are settings that must not reach a log; error texts name them as "(host)".
std::string WithoutHost(std::string text, const std::string& host) {
    if (host.empty()) return text;
    const std::string placeholder = "(host)";
    // The search resumes behind the placeholder, which itself contains "host"; a host of that name
    // would otherwise be replaced forever. An empty host, returned early above, would match
    // everywhere.
    for (auto at = text.find(host); at != std::string::npos; at = text.find(host, at + placeholder.size()))
        text.replace(at, host.size(), placeholder);
    return text;
}
}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    // Owned by a shared_ptr from the start, because Send, Abort and FollowRedirect call
    // shared_from_this.
    return std::shared_ptr<WebRequest>(new WebRequest(url));
}

// `url` keeps the address first asked, while `currentUrl` moves on with each redirect.
WebRequest::WebRequest(std::string address) : url(std::move(address)), currentUrl(url) {}

WebRequest::~WebRequest() {
    // The handle goes before the header list, since curl does not copy the list and refers to it
    // as long as the handle may use it.
    if (easy) curl_easy_cleanup(easy);
    if (headerList) curl_slist_free_all(headerList);
    if (file) std::fclose(file);
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    headers.emplace_back(name, value);
}

void WebRequest::DownloadToFile(const std::filesystem::path& path) { filePath = path; }

float WebRequest::DownloadProgress() const {
    if (result == WebResult::Success) return 1.0f;
    if (result != WebResult::InProgress) return 0.0f;  // a failed body is not kept
    // The size is not known yet, or the server did not announce one. Otherwise 50 of 200 bytes
    // gives 0.25.
    if (announcedBytes <= 0) return 0.0f;
    return std::clamp(float(double(receivedBytes) / double(announcedBytes)), 0.0f, 1.0f);
}

bool WebRequest::Prepare(std::string& failure) {
    easy = curl_easy_init();
    if (!easy) {
        failure = "cannot create a web request";
        return false;
    }
    for (const auto& [name, value] : headers) {
        // A header holding a line break would smuggle in other headers.
        if (name.find_first_of("\r\n:") != std::string::npos || value.find_first_of("\r\n") != std::string::npos) {
            failure = "request header " + name + " holds a line break or colon";
            return false;
        }
        curl_slist* grown = curl_slist_append(headerList, (name + ": " + value).c_str());
        if (!grown) {
            failure = "cannot add request header " + name;
            return false;
        }
        // Stored only once the append has succeeded: on failure curl returns null and leaves the
        // old list, which the destructor must still free.
        headerList = grown;
    }
    if (!filePath.empty()) {
        file = std::fopen(filePath.c_str(), "wb");
        if (!file) {
            failure = "cannot write the download file " + filePath.string();
            return false;
        }
    }
    // Zero stands for "not set": 64 MiB for an answer held in memory, 2 GiB for one written to a
    // file.
    if (maxBodyBytes == 0) maxBodyBytes = filePath.empty() ? DefaultMemoryLimit : DefaultFileLimit;

    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed by FollowRedirect, which checks each target;
    // curl itself follows none.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Checks the certificate chain; the next option checks that the certificate belongs to the
    // host asked.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Quorvix");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(connectTimeout));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(totalTimeout));
    if (stallTimeout > 0) {
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // Gives up when less than one byte per second arrives for this many whole seconds: 2.9
        // becomes 2, and 0.5 is raised to 1 because 0 would switch the check off.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, long(stallTimeout)));
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
    // curl keeps plain pointers to this object and its error buffer, so the request must outlive
    // the transfer.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &WebRequest::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    // Despite its name, 0 switches the progress callback on; curl leaves it off by default.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    // Lets code that holds only the curl handle find its request again.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    return true;
}

bool WebRequest::Send() {
    // `easy` stays set until the destructor, so a request object can be sent only once; a new
    // attempt needs a new object.
    if (easy || IsDone()) return false;  // sent already
    std::string failure;
    if (!Prepare(failure)) {
        Fail(WebResult::DataProcessingError, failure);
        return false;
    }
    if (!WebRequests::Instance().Start(shared_from_this())) {
        Fail(WebResult::ConnectionError, "cannot start the web request");
        return false;
    }
    return true;
}

void WebRequest::Abort() {
    if (IsDone() || !easy) return;
    // Keep this request alive while it leaves the running set.
    auto keepAlive = shared_from_this();
    // Stopped before Fail closes the file that OnBody writes to.
    WebRequests::Instance().Stop(*this);
    Fail(WebResult::ConnectionError, "Request aborted");
}

size_t WebRequest::OnBody(char* data, size_t size, size_t count, void* self) {
    auto& request = *static_cast<WebRequest*>(self);
    const size_t bytes = size * count;
    // Tested before anything is stored: with a limit of 100 and 90 bytes received, a chunk of 20
    // is refused whole and the count stays at 90.
    if (request.receivedBytes + bytes > request.maxBodyBytes) {
        request.tooLarge = true;
        return 0;  // stops the transfer
    }
    if (request.file) {
        if (std::fwrite(data, 1, bytes, request.file) != bytes) {
            // Returning fewer bytes than were offered makes curl end with a write error. The flag
            // tells Finish the real cause.
            request.writeFailed = true;
            return 0;
        }
    } else {
        request.body.append(data, bytes);
    }
    request.receivedBytes += bytes;
    return bytes;
}

int WebRequest::OnProgress(void* self, int64_t total, int64_t, int64_t, int64_t) {
    // The total is 0 while the size is unknown. Returning anything but 0 would normally abort the
    // transfer.
    static_cast<WebRequest*>(self)->announcedBytes = total;
    return 0;
}

void WebRequest::Fail(WebResult kind, const std::string& message) {
    result = kind;
    error = message;
    // Closed before the removal below, and set to null so the destructor does not close it a
    // second time.
    if (file) {
        std::fclose(file);
        file = nullptr;
    }
    if (!filePath.empty()) {
        // The error code overload is used so that a file already gone raises no exception.
        std::error_code ignored;
        std::filesystem::remove(filePath, ignored);
    }
}

bool WebRequest::FollowRedirect(const std::string& target, std::string& refusal) {
    if (redirectsFollowed >= MaxRedirects) {
        refusal = "more than " + std::to_string(MaxRedirects) + " redirects";
        return false;
    }
    const std::string scheme = SchemeOf(target);
    const std::string host = HostOf(target);
    // Plain http only to the very loopback host already asked (a local
    // server in tests and tools); anywhere else only https.
    const bool sameLoopbackHost = IsLoopbackHost(HostOf(currentUrl)) && host == HostOf(currentUrl);
    if (scheme != "https" && !(scheme == "http" && sameLoopbackHost)) {
        refusal = "a redirect to " + (scheme.empty() ? std::string("an unreadable address") : scheme) +
                  (scheme == "http" ? " on another host" : "") + " is not followed";
        return false;
    }
    ++redirectsFollowed;
    currentUrl = target;
    // The redirect answer may have had a body of its own. It is discarded and the counters
    // restart, so the size limit applies to each answer separately.
    body.clear();
    receivedBytes = 0;
    announcedBytes = 0;
    errorBuffer[0] = 0;
    if (!filePath.empty()) {
        if (file) std::fclose(file);
        // Opening with "wb" empties the file, so nothing of the redirect's body stays in front of
        // the real download.
        file = std::fopen(filePath.c_str(), "wb");
        if (!file) {
            refusal = "cannot write the download file " + filePath.string();
            return false;
        }
    }
    // The other options set by Prepare remain on the handle; only the address changes. The
    // timeouts count anew for each transfer.
    curl_easy_setopt(easy, CURLOPT_URL, currentUrl.c_str());
    if (!WebRequests::Instance().Start(shared_from_this())) {
        refusal = "cannot start the web request again";
        return false;
    }
    return true;
}

void WebRequest::Finish(int curlCode) {
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &responseCode);
    const auto code = static_cast<CURLcode>(curlCode);
    // A request that carries its own headers (an access token) is never
    // redirected: those headers would go to whatever host the redirect names.
    if (code == CURLE_OK && !tooLarge && !writeFailed && IsRedirectStatus(responseCode) && !headerList) {
        char* location = nullptr;
        // curl gives the target as an absolute address, with a relative one already resolved. The
        // text belongs to the handle, so it is copied into a string for the call.
        if (curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location) {
            std::string refusal;
            if (FollowRedirect(location, refusal)) return;  // running again, towards the new address
            Fail(WebResult::ProtocolError, "HTTP/1.1 " + std::to_string(responseCode) + ": " + refusal);
            return;
        }
    }
    if (file) {
        // Buffered data may reach the disk only at this point, so a full disk can show up as a
        // failed close. `file` is cleared next so that Fail does not close it again.
        const bool closed = std::fclose(file) == 0;
        file = nullptr;
        if (!closed) writeFailed = true;
    }
    // Both flags are tested before curl's code, because a chunk refused by OnBody also makes curl
    // report a write error, which would otherwise appear as a ConnectionError.
    if (tooLarge) {
        Fail(WebResult::DataProcessingError, "the answer is larger than " + std::to_string(maxBodyBytes) + " bytes");
    } else if (writeFailed) {
        Fail(WebResult::DataProcessingError, "cannot write the download file " + filePath.string());
    } else if (code != CURLE_OK) {
        std::string message = curl_easy_strerror(code);
        if (errorBuffer[0]) message += std::string(": ") + WithoutHost(errorBuffer, HostOf(url));
        Fail(WebResult::ConnectionError, message);
    } else if (responseCode < 200 || responseCode > 299) {
        Fail(WebResult::ProtocolError, "HTTP/1.1 " + std::to_string(responseCode));
    } else {
        result = WebResult::Success;
    }
}

}  // namespace Engine
