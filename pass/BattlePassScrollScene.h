#pragma once
#include <functional>

#include "shell/Transitionable.h"

// The season pass track. Opened from the rank badge (it slides back to the
// scene it came from when closed) or by the rank check after a level (it
// then runs that check's continuation when closed).
class BattlePassScrollScene : public Transitionable {
public:
    BattlePassScrollScene();

    // Prepares the track once the player record is loaded.
    void Init();
    void Load(Transitionable* from, std::function<void()> onClose);
    void Close();

private:
    Transitionable* from_ = nullptr;
    std::function<void()> onClose_;
};
