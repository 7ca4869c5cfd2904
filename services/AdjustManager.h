#pragma once

// The install-attribution service. On the desktop its start and events are
// written to the event log under the service name "attribution".
class AdjustManager {
public:
    AdjustManager();
    ~AdjustManager();
    static inline AdjustManager* Instance = nullptr;

    // Starts the service: production environment, verbose logging and
    // pre-install tracking on. Not awaited.
    void Load();
    bool Started() const { return started_; }

private:
    bool started_ = false;
};
