#pragma once
#include "shell/Transitionable.h"

// The daily bingo board of categories.
class BingoRewardScene : public Transitionable {
public:
    BingoRewardScene();
    // Shows the board; `returnTo` is the screen its close control goes back to.
    void Load(Transitionable* returnTo);

    Transitionable* ReturnScene = nullptr;

};
