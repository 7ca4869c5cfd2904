#pragma once
#include "shell/Transitionable.h"

// The bonus chest screen after a level of 75 stars or more, with its multiplier slider.
class MultiBonusChestScene : public Transitionable {
public:
    MultiBonusChestScene();
    void Load();
};
