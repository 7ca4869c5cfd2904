#pragma once
#include <map>
#include <string>
#include <vector>

#include "tools/quorvix-events/EventLogReader.h"

// What a game designer wants from an event log: how often each event
// happened, how far players got in each run (the funnel of levels finished
// per session), and per day the levels played and the hint and chest economy.
class EventSummary {
public:
    // One day's figures.
    struct Day {
        int levels = 0;   // "level_up"
        int hints = 0;    // "hint_used"
        int chests = 0;   // bonus chests opened and daily bonus chests
        int videos = 0;   // rewarded videos watched to the reward
        int outOfGems = 0;
    };

    explicit EventSummary(const std::vector<LoggedEvent>& events);

    // Events by "name" (analytics) or "service/name" (the other services).
    std::map<std::string, int> counts;
    // funnel[n - 1]: the sessions that finished at least n levels.
    std::vector<int> funnel;
    int sessions = 0;
    std::map<std::string, Day> days;
    std::map<std::string, int> hintsByName;

    // The report as text.
    std::string Text() const;

    static bool IsChest(const std::string& name);
};
