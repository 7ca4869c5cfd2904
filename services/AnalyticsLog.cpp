/*
 * Turns events into JSON lines and appends them to a log file in the data folder. Send applies the
 * consent rule and, for attribution, looks up the event's own token; other events go on to Record,
 * which picks the token by service. Both paths end in Write, which builds the line, and Append,
 * which rotates, repairs and writes the file. The file is opened and closed for each line, and
 * what is known about it between calls sits in one shared WriterState.
 */
#include "services/AnalyticsLog.h"

#include <cstdio>
#include <filesystem>
#include <set>

#include "engine/core/IsoTime.h"
#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/files/Settings.h"
#include "engine/time/Clock.h"
#include "foundation/session/Session.h"
#include "services/ConsentManager.h"

namespace {
namespace fs = std::filesystem;

// What the writer knows about the file it appends to.
struct WriterState {
    // The file the two flags below describe; Append resets them when the path changes.
    fs::path path;
    bool tailChecked = false;  // the file is known to end with a whole line
    bool dropping = false;     // the last write failed and was warned about
    std::set<std::string> missingTokens;
};

WriterState& State() {
    static WriterState state;
    return state;
}

// True when the regular file at `path` has content whose last byte is not a
// line end: a line was cut by a crash or a full disk.
bool EndsInCutLine(const fs::path& path) {
    std::error_code error;
    // A missing, empty or unreadable file counts as whole, so no line end is added to it.
    if (!fs::is_regular_file(path, error) || fs::file_size(path, error) == 0 || error) return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    int last = '\n';
    if (std::fseek(file, -1, SEEK_END) == 0) last = std::fgetc(file);
    std::fclose(file);
    return last != '\n';
}
}  // namespace

std::string AnalyticsLog::FilePath() { return (Engine::DataFolder::Path() / "analytics.jsonl").string(); }

std::string AnalyticsLog::RotatedPath() { return (Engine::DataFolder::Path() / "analytics.1.jsonl").string(); }

bool AnalyticsLog::Consent() {
    const ConsentManager* consent = ConsentManager::Instance;
    return consent && consent->Initialized && consent->HasConsent;
}

bool AnalyticsLog::NeedsConsent(const std::string& service) { return service == "attribution" || service == "social"; }

// Null, arrays and objects also come out as "text".
const char* AnalyticsLog::KindOf(const nlohmann::ordered_json& value) {
    if (value.is_boolean()) return "flag";
    if (value.is_number_integer()) return "integer";
    if (value.is_number_float()) return "float";
    return "text";
}

void AnalyticsLog::Send(const std::string& service, const std::string& name,
                        const nlohmann::ordered_json& parameters) {
    if (NeedsConsent(service) && !Consent()) return;
    if (service == "attribution") {
        // Each attribution event is known to the service by its own token.
        const auto tokens = Engine::Settings::Instance().Object("AttributionTokens");
        const auto token = tokens.find(name);
        if (token == tokens.end() || !token->is_string() || token->get<std::string>().empty()) {
            // insert reports true only the first time a name is added, so a repeated event warns
            // once.
            if (State().missingTokens.insert(name).second)
                Engine::Log::Warning("No attribution token is set for the event " + name + "; it is not sent");
            return;
        }
        // Goes straight to Write, since Record would attach the app token instead of the event's
        // own.
        Write(service, name, parameters, token->get<std::string>(), true);
        return;
    }
    Record(service, name, parameters);
}

void AnalyticsLog::Record(const std::string& service, const std::string& name,
                          const nlohmann::ordered_json& parameters) {
    const auto& settings = Engine::Settings::Instance();
    if (service == "attribution") Write(service, name, parameters, settings.Text("AttributionAppToken"), true);
    else if (service == "social") Write(service, name, parameters, settings.Text("SocialAppId"), true);
    else Write(service, name, parameters, std::string(), false);
}

void AnalyticsLog::Write(const std::string& service, const std::string& name,
                         const nlohmann::ordered_json& parameters, const std::string& token, bool withToken) {
    nlohmann::ordered_json line;
    line["service"] = service;
    line["name"] = name;
    // Anything but an object, such as null or a list, is logged as an empty object, because the
    // loop below reads keys and only objects have them.
    line["parameters"] = parameters.is_object() ? parameters : nlohmann::ordered_json::object();
    nlohmann::ordered_json kinds = nlohmann::ordered_json::object();
    for (auto it = line["parameters"].begin(); it != line["parameters"].end(); ++it)
        kinds[it.key()] = KindOf(it.value());
    line["kinds"] = kinds;
    if (withToken) line["token"] = token;
    line["utc"] = Engine::IsoTime::Format(Engine::Clock::Instance().UtcNow());
    line["session"] = Session::id;
    // Indent -1 keeps the JSON on one line, and line breaks inside strings are escaped, so one
    // event is one line. The replace handler swaps invalid UTF-8 for a replacement character where
    // the default would throw.
    Append(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
}

void AnalyticsLog::Append(const std::string& text) {
    WriterState& state = State();
    const fs::path path = FilePath();
    if (state.path != path) {
        state.path = path;
        state.tailChecked = false;
        state.dropping = false;
    }
    std::error_code error;
    if (fs::is_regular_file(path, error)) {
        const auto size = fs::file_size(path, error);
        // Rotates before the limit is passed: with 4194304 bytes allowed, 4194000 in the file and
        // a line of 400 make 4194400, so the file is moved first. A single line above the limit
        // still goes into an empty file.
        if (!error && size > 0 && size + text.size() > RotateBytes) {
            // Replaces the older rotated file. If the rename fails, the line is still appended to
            // the full log.
            fs::rename(path, RotatedPath(), error);
            if (error) Engine::Log::Warning("The event log could not be rotated: " + error.message());
            state.tailChecked = false;
        }
    }
    // The tail is read only when it is unknown: at the first write, or after a path change, a
    // rotation or a failed write.
    const bool closeCutLine = !state.tailChecked && EndsInCutLine(path);
    std::FILE* file = std::fopen(path.c_str(), "ab");
    bool written = file != nullptr;
    if (file) {
        if (closeCutLine) written = std::fputc('\n', file) != EOF;
        written = written && std::fwrite(text.data(), 1, text.size(), file) == text.size();
        // The call stands left of && so that flush and close run even after a failed write; a full
        // disk may show only here.
        written = std::fflush(file) == 0 && written;
        written = std::fclose(file) == 0 && written;
    }
    if (!written) {
        // A failed write may have left part of a line, so the next call looks at the tail again.
        state.tailChecked = false;
        if (!state.dropping)
            Engine::Log::Warning("The event log " + path.string() +
                                 " cannot be written; events are dropped until it can be");
        state.dropping = true;
        return;
    }
    state.tailChecked = true;
    if (state.dropping) Engine::Log::Info("The event log is written again");
    state.dropping = false;
}
