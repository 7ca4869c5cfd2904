#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/AnalyticsLog.h"
#include "services/ConsentManager.h"
#include "tests/support/StartedGameFixture.h"

// The started game (headless: consent does not apply, so it is settled as
// given) with an empty event log, so each test reads back only the lines it
// caused.
class EventLogFixture : public StartedGameFixture {
protected:
    void SetUp() override {
        StartedGameFixture::SetUp();
        ASSERT_TRUE(ConsentManager::Instance->Initialized && ConsentManager::Instance->HasConsent);
        ClearLog();
    }

    static void ClearLog() { std::filesystem::remove(AnalyticsLog::FilePath()); }

    // Every line of the log, parsed.
    static std::vector<nlohmann::json> Lines() {
        std::vector<nlohmann::json> lines;
        std::ifstream in(AnalyticsLog::FilePath());
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // The names of the events of one service, in order.
    static std::vector<std::string> Names(const std::string& service) {
        std::vector<std::string> names;
        for (const auto& line : Lines())
            if (line["service"] == service) names.push_back(line["name"]);
        return names;
    }
    // The last line of `service` named `name` (null when none).
    static nlohmann::json Last(const std::string& service, const std::string& name) {
        nlohmann::json found;
        for (const auto& line : Lines())
            if (line["service"] == service && line["name"] == name) found = line;
        return found;
    }
};
