#pragma once
#include "shell/Transitionable.h"

// The between-question screen with the stage results of the running level.
class StageCompleteScene : public Transitionable {
public:
    StageCompleteScene();

};
