#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

// Owns the running tweens and plays them once per frame. Tweens register
// themselves when made and leave once killed or completed. Callbacks run
// during Update may create, kill or complete any tween: new tweens take their
// first step in the next Update and killed ones are removed once the pass is
// over.
class TweenManager {
public:
    static TweenManager& Instance();

    void Register(std::shared_ptr<Tween> tween);

    // Advances every playing tween by `delta` seconds.
    void Update(float delta);

    // Each returns the number of tweens it killed.
    int KillAll(bool complete = false);
    // The tweens linked to `target` (by SetLink).
    int KillByLink(const void* target, bool complete = false);
    int KillById(const std::string& id, bool complete = false);

    // Tweens alive and not placed in a sequence, paused ones included.
    int ActiveCount() const;

private:
    TweenManager() = default;

    template <class Matches>
    int KillMatching(Matches matches, bool complete);

    std::vector<std::shared_ptr<Tween>> tweens_;
    bool updating_ = false;
};

}  // namespace Engine
