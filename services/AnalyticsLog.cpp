/*
 * Turns each event into one line of JSON and appends it to a file that is opened and closed for
 * every call.
 */
#include "services/AnalyticsLog.h"

#include <cstdio>

#include "engine/core/IsoTime.h"
#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/time/Clock.h"

std::string AnalyticsLog::FilePath() { return (Engine::DataFolder::Path() / "analytics.jsonl").string(); }

void AnalyticsLog::Send(const std::string& service, const std::string& name, const nlohmann::ordered_json& parameters) {
    nlohmann::ordered_json line;
    line["service"] = service;
    line["name"] = name;
    line["parameters"] = parameters;
    line["utc"] = Engine::IsoTime::Format(Engine::Clock::Instance().UtcNow());
    // Strings must be valid UTF-8, otherwise dump throws.
    const std::string text = line.dump() + "\n";
    // Append mode creates a missing file, and binary mode keeps the line ending a single "\n" on
    // Windows too.
    std::FILE* file = std::fopen(FilePath().c_str(), "ab");
    if (!file) {
        Engine::Log::Warning("cannot append to the event log " + FilePath());
        return;
    }
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}
