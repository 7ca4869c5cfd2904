/*
 * Obtains a flat set of configuration texts from a web address or a local file and answers lookups
 * from it. StartFetch either reads the file at once or sends a request that Fetch then waits for
 * frame by frame; both routes end in Receive, which parses the document and sets the status. New
 * values rest in `fetched_` and stay invisible to GetValue until Activate copies them to
 * `active_`. The working order is therefore Fetch, a look at LastFetchStatus, Activate, then
 * GetValue.
 */
#include "services/DesktopRemoteConfig.h"

#include <fstream>
#include <iterator>

#include "content/ContentEndpoints.h"
#include "engine/files/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/task/Task.h"
#include "engine/task/WaitFrames.h"
#include "engine/tween/Tween.h"
#include "foundation/log/Debug.h"
#include "foundation/util/LimitedJson.h"

namespace {
constexpr double ConnectSeconds = 5;
constexpr double StallSeconds = 5;

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }
}  // namespace

std::optional<DesktopRemoteConfig::Source> DesktopRemoteConfig::ReadSource(std::string& problem) {
    const std::string setting = Engine::Settings::Instance().Text("RemoteConfigUrl");
    if (setting.empty()) {
        problem = "the setting RemoteConfigUrl is empty";
        return std::nullopt;
    }
    // The comparison is case-sensitive. Plain http to any other host falls through to the "://"
    // test below and is refused there.
    if (StartsWith(setting, "https://") || (StartsWith(setting, "http://") && ContentEndpoints::IsLoopback(setting)))
        return Source{setting, ""};
    if (setting.find("://") != std::string::npos) {
        problem = "the setting RemoteConfigUrl is neither an https address (plain http only for the loopback "
                  "address) nor a file path";
        return std::nullopt;
    }
    return Source{"", setting};
}

bool DesktopRemoteConfig::IsLocalSource() const {
    std::string problem;
    auto source = ReadSource(problem);
    // An unusable setting counts as not local, and a loopback address counts as local with https
    // as well as http.
    return source && (!source->path.empty() || ContentEndpoints::IsLoopback(source->url));
}

Engine::Task DesktopRemoteConfig::CheckDependencies(std::string& status) {
    std::string problem;
    // Only the form of the setting is judged here. A path to a missing file still reports
    // "Available", and the failure appears in Fetch.
    if (ReadSource(problem)) {
        status = "Available";
    } else {
        // No setting is the ordinary offline-first game; only a setting that
        // cannot be used is worth its own line.
        if (!Engine::Settings::Instance().Text("RemoteConfigUrl").empty())
            Debug::LogError("Remote configuration: " + problem);
        status = "Unavailable";
    }
    co_await Engine::NextFrame();
}

Engine::Task DesktopRemoteConfig::Fetch() {
    status_ = FetchStatus::Pending;
    // Emptied before the attempt, so after a failure `fetched_` is empty while `active_` keeps
    // serving the old values. Calling Activate at that point would replace them with nothing.
    fetched_.clear();
    auto request = StartFetch();
    // No request means the work is already over, with the status set: a file was read, or the
    // source could not be used.
    if (!request) co_return;
    while (!request->IsDone()) co_await Engine::NextFrame();
    FinishFetch(*request);
}

std::shared_ptr<Engine::WebRequest> DesktopRemoteConfig::StartFetch() {
    std::string problem;
    auto source = ReadSource(problem);
    if (!source) {
        Debug::LogError("Remote configuration: " + problem);
        status_ = FetchStatus::Failure;
        return nullptr;
    }
    if (!source->path.empty()) {
        std::ifstream in(source->path, std::ios::binary);
        if (!in) {
            Debug::LogError("Remote configuration: the configuration file cannot be read");
            status_ = FetchStatus::Failure;
            return nullptr;
        }
        std::string text;
        // One byte past the limit is enough to know the file is too large.
        text.resize(LimitedJson::MaxBytes + 1);
        in.read(text.data(), std::streamsize(text.size()));
        // Reading normally stops at the end of the file, so the buffer is cut to what arrived: a
        // 300-byte file leaves 300 characters.
        text.resize(std::size_t(in.gcount()));
        Receive(text);
        return nullptr;
    }
    auto request = Engine::WebRequest::Get(source->url);
    if (auto token = ContentEndpoints::AccessToken()) request->SetRequestHeader("Authentication", *token);
    request->SetConnectTimeout(ConnectSeconds);
    request->SetTimeout(totalSeconds_);
    request->SetStallTimeout(StallSeconds);
    // The same limit as for a local file, so both kinds of source accept the same documents.
    request->SetMaxBodyBytes(LimitedJson::MaxBytes);
    request->Send();
    return request;
}

void DesktopRemoteConfig::FinishFetch(const Engine::WebRequest& request) {
    if (request.Result() != Engine::WebResult::Success) {
        // A zero code means there is no HTTP status to show, so the suffix is left out; a 404 adds
        // " (HTTP status 404)".
        const std::string status =
            request.ResponseCode() ? " (HTTP status " + std::to_string(request.ResponseCode()) + ")" : "";
        Debug::LogError("Remote configuration: the fetch failed" + status + ": " + request.Error());
        status_ = FetchStatus::Failure;
        return;
    }
    Receive(request.Text());
}

void DesktopRemoteConfig::Receive(const std::string& text) {
    std::string error;
    auto values = ReadDocument(text, error);
    if (!values) {
        Debug::LogError("Remote configuration: the fetched document is turned down: " + error);
        status_ = FetchStatus::Failure;
        return;
    }
    // Replaced only after the whole document has been read, so a bad value near its end leaves no
    // partial set behind.
    fetched_ = std::move(*values);
    status_ = FetchStatus::Success;
    Debug::Log("Remote configuration fetched: " + std::to_string(fetched_.size()) + " keys");
}

void DesktopRemoteConfig::Activate(std::function<void()> done) {
    // A copy, so activating again without a new fetch gives the same values. GetValue sees them at
    // once, before `done` is called.
    active_ = fetched_;
    // The activation's completion comes back on the main loop's next update,
    // as the service's continuation would.
    Engine::Tween::DelayedCall(0.0f, [done = std::move(done)] {
        if (done) done();
    });
}

std::optional<std::string> DesktopRemoteConfig::GetValue(const std::string& key) const {
    auto it = active_.find(key);
    if (it == active_.end()) return std::nullopt;
    return it->second;
}

// No push messaging on desktop, so there is nothing to subscribe to.
void DesktopRemoteConfig::SubscribeMessaging(std::function<void(const std::string&)>,
                                             std::function<void(const std::string&)>) {}

// All or nothing: a single null or array value turns the whole document down. For example,
// {"a":"x","b":5,"c":{"d":true}} gives a = x, b = 5 and c = {"d":true}.
std::optional<std::map<std::string, std::string>> DesktopRemoteConfig::ReadDocument(const std::string& text,
                                                                                    std::string& error) {
    auto document = LimitedJson::Parse(text, error);
    if (!document) return std::nullopt;
    if (!document->is_object()) {
        error = "it is not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : document->items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number() || value.is_boolean() || value.is_object()) {
            // An indent of -1 keeps the text on one line, and the replace handler substitutes
            // invalid UTF-8 where dump would otherwise throw.
            values[key] = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        } else {
            error = "the value of \"" + key + "\" is neither text, a number, a boolean nor an object";
            return std::nullopt;
        }
    }
    return values;
}
