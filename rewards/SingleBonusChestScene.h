#pragma once
#include "shell/Transitionable.h"

// The bonus chest screen after a level of 75 stars or more (one chest).
class SingleBonusChestScene : public Transitionable {
public:
    SingleBonusChestScene();
    void Load();
};
