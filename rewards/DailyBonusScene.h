#pragma once
#include <functional>

#include "shell/Transitionable.h"

// The daily bonus screen, offered once a UTC day to a returning player.
// Leaving it stores the moment the next bonus is due (the next UTC midnight)
// and runs the routing's continuation.
class DailyBonusScene : public Transitionable {
public:
    DailyBonusScene();
    void Load(std::function<void()> callback);
    void OnContinue();

private:
    std::function<void()> callback_;
};
