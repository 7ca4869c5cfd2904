#include "tools/quorvix-events/EventSummary.h"

#include <algorithm>
#include <cstdio>

bool EventSummary::IsChest(const std::string& name) {
    return name == "bonus_chest1" || name == "bonus_chest2_x1" || name == "bonus_chest2_x2" || name == "login_reward";
}

EventSummary::EventSummary(const std::vector<LoggedEvent>& events) {
    std::map<std::string, int> levelsBySession;
    for (const auto& event : events) {
        const bool analytics = event.service == "analytics";
        ++counts[analytics ? event.name : event.service + "/" + event.name];
        if (!event.session.empty()) levelsBySession.try_emplace(event.session, 0);
        if (!analytics) continue;
        Day& day = days[event.day];
        if (event.name == "level_up") {
            ++day.levels;
            ++levelsBySession[event.session];
        } else if (event.name == "hint_used") {
            ++day.hints;
            auto hint = event.parameters.find("hint_name");
            ++hintsByName[hint != event.parameters.end() && hint->is_string() ? hint->get<std::string>() : "?"];
        } else if (IsChest(event.name)) {
            ++day.chests;
        } else if (event.name == "video_ad_view") {
            ++day.videos;
        } else if (event.name == "out_of_gems") {
            ++day.outOfGems;
        }
    }
    sessions = static_cast<int>(levelsBySession.size());
    int most = 0;
    for (const auto& [session, levels] : levelsBySession) most = std::max(most, levels);
    funnel.assign(most, 0);
    for (const auto& [session, levels] : levelsBySession)
        for (int n = 0; n < levels; ++n) ++funnel[n];
}

std::string EventSummary::Text() const {
    std::string text;
    char line[160];
    text += "Events:\n";
    for (const auto& [name, count] : counts) {
        std::snprintf(line, sizeof line, "  %-40s %8d\n", name.c_str(), count);
        text += line;
    }
    std::snprintf(line, sizeof line, "Levels finished per session (%d sessions):\n", sessions);
    text += line;
    for (size_t n = 0; n < funnel.size(); ++n) {
        const double share = sessions ? 100.0 * funnel[n] / sessions : 0;
        std::snprintf(line, sizeof line, "  %4zu+ levels %6d sessions %5.1f%%\n", n + 1, funnel[n], share);
        text += line;
    }
    text += "Per day:\n  day          levels   hints  chests  videos  out_of_gems\n";
    for (const auto& [day, figures] : days) {
        std::snprintf(line, sizeof line, "  %-10s %8d %7d %7d %7d %12d\n", day.c_str(), figures.levels, figures.hints,
                      figures.chests, figures.videos, figures.outOfGems);
        text += line;
    }
    if (!hintsByName.empty()) {
        text += "Hints by kind:\n";
        for (const auto& [name, count] : hintsByName) {
            std::snprintf(line, sizeof line, "  %-14s %6d\n", name.c_str(), count);
            text += line;
        }
    }
    return text;
}
