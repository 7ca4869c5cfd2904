#pragma once
#include <string>

// The game's catalogue of measured moments. Each method sends its analytics
// event (and, where named, attribution and social events) and keeps the
// counters that milestone events need.
class EventLogger {
public:
    // The start-up has finished and the home screen is shown.
    static void GameStarted();
    // A category's last level is finished: its stored totals, when there are any.
    static void CategoryCompleted(const std::string& category);
    // A category opened because the player's level reached it.
    static void CategoryUnlockedByLevel();
};
