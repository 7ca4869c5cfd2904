#pragma once
#include "shell/Transitionable.h"

// The screen that pays and opens the chest a level earned.
class ClaimChestScene : public Transitionable {
public:
    ClaimChestScene();
    void Load();
};
