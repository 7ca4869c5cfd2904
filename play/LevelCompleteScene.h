#pragma once
#include "shell/Transitionable.h"

// The level-end screen for a score below the bonus band: the stars, the bonus wheel and the chest control.
class LevelCompleteScene : public Transitionable {
public:
    LevelCompleteScene();
    void Load();
};
