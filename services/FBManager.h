#pragma once

namespace Engine {
class Task;
}

// The social SDK: its activations are written to the event log under the
// service name "social", with the advertiser-id collection switch that the
// player's consent decides.
class FBManager {
public:
    FBManager();
    ~FBManager();
    static inline FBManager* Instance = nullptr;

    Engine::Task Load();
    // Applies the consent and reports an app activation.
    void Init();
    int Activations() const { return activations_; }

private:
    bool initialized_ = false;
    int activations_ = 0;
};
