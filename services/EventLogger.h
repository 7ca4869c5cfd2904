#pragma once

// The game's catalogue of measured moments. Each method sends its analytics
// event (and, where named, attribution and social events) and keeps the
// counters that milestone events need.
class EventLogger {
public:
    // The start-up has finished and the home screen is shown.
    static void GameStarted();
};
