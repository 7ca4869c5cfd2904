#pragma once

namespace Engine {
class Task;
}

// The social SDK. On the desktop its initialisation and app activations are
// recorded in the event log under the service name "social", each with the
// advertiser-id collection switch that the player's consent decides. Every
// return from the background (the window regaining focus after losing it)
// is reported as a new activation.
class FBManager {
public:
    FBManager();
    ~FBManager();
    static inline FBManager* Instance = nullptr;

    // Init(), then one frame.
    Engine::Task Load();
    // Applies the consent and reports an app activation (initialising the
    // SDK first when it is not yet).
    void Init();
    // The window lost (false) or regained (true) focus.
    void OnFocusChanged(bool gained);

    int Activations() const { return activations_; }

private:
    bool initialized_ = false;
    bool loaded_ = false;
    bool inBackground_ = false;
    int activations_ = 0;
};
