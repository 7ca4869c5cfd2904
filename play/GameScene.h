#pragma once
#include "shell/Transitionable.h"

// The question screen: one question of the running level with its answers, countdown and hints.
class GameScene : public Transitionable {
public:
    GameScene();
    // Shows the level's current question; `resume` keeps the running one.
    void Load(bool resume);
};
