#pragma once

// The install-attribution service. On the desktop its start is recorded in
// the event log under the service name "attribution" with the app token from
// the settings ("AttributionAppToken"), the production environment, verbose
// logging, pre-install tracking and whether the player's consent allows
// sharing with third parties. Its events are sent by EventLogger.
class AdjustManager {
public:
    AdjustManager();
    ~AdjustManager();
    static inline AdjustManager* Instance = nullptr;

    // Starts the service. Not awaited.
    void Load();
    bool Started() const { return started_; }

private:
    bool started_ = false;
};
