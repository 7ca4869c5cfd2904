#pragma once
#include "shell/Transitionable.h"

// The weekend event screen: the event category, its level counter and its rewards.
class EventScene : public Transitionable {
public:
    EventScene();
    // Refreshes the screen for an arrival from `origin`; `next` when it
    // follows a finished event level.
    void Load(Transitionable* origin, bool next);
    // The scene the event screen was opened from (home or level select).
    Transitionable* FromScene = nullptr;
};
