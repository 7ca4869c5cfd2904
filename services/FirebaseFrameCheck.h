#pragma once
#include "engine/scene/Node.h"

// A node with no look whose frame update runs FirebaseManager's per-frame
// check, so a run that started offline still fetches the configuration once
// the device comes online.
class FirebaseFrameCheck : public Engine::Node {
public:
    FirebaseFrameCheck() : Engine::Node("FirebaseFrameCheck") {}
    void Update(float deltaSeconds) override;
};
