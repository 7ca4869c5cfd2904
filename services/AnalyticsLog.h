#pragma once
#include <string>

#include <nlohmann/json.hpp>

// The desktop analytics service: every event is appended as one JSON line
// (service, name, parameters, UTC time) to "analytics.jsonl" in the data
// folder, where tools and tests read it. Attribution and social events go to
// the same log under their own service name.
class AnalyticsLog {
public:
    static void Send(const std::string& service, const std::string& name,
                     const nlohmann::ordered_json& parameters = nlohmann::ordered_json::object());
    static std::string FilePath();
};
