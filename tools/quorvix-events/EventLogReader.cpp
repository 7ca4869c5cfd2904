#include "tools/quorvix-events/EventLogReader.h"

#include <fstream>

namespace {
// The event a line holds, or the reason it holds none.
bool ParseLine(const std::string& line, LoggedEvent& event, std::string& why) {
    const auto json = nlohmann::json::parse(line, nullptr, false);
    if (json.is_discarded()) {
        why = "not JSON";
        return false;
    }
    const auto text = [&json](const char* field) {
        auto it = json.find(field);
        return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    if (!json.is_object() || text("name").empty() || text("utc").size() < 10) {
        why = "not an event";
        return false;
    }
    event.service = text("service").empty() ? "analytics" : text("service");
    event.name = text("name");
    event.session = text("session");
    event.day = text("utc").substr(0, 10);
    auto parameters = json.find("parameters");
    event.parameters = parameters != json.end() && parameters->is_object() ? *parameters : nlohmann::json::object();
    return true;
}
}  // namespace

bool EventLogReader::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        LoggedEvent event;
        std::string why;
        if (ParseLine(line, event, why)) {
            events.push_back(std::move(event));
            continue;
        }
        ++damagedLines;
        if (static_cast<int>(damagedExamples.size()) < ExamplesKept)
            damagedExamples.push_back(path + ":" + std::to_string(number) + " (" + why + ")");
    }
    return true;
}
