#pragma once
#include <functional>

#include "shell/TransitionType.h"

class Transitionable;

// One slide of one scene: which scene, which way, after how long, for how
// long, and what to run when it starts and when it ends (either may be empty).
struct TransParam {
    Transitionable* Obj = nullptr;
    TransitionType Type = TransitionType::RIGHT_TO_CENTER;
    float Delay = 0;
    float Duration = 0;
    std::function<void()> OnStartCallback;
    std::function<void()> OnCompleteCallback;

    TransParam(Transitionable* obj, TransitionType type, float delay, float duration,
               std::function<void()> onStartCallback, std::function<void()> onCompleteCallback)
        : Obj(obj),
          Type(type),
          Delay(delay),
          Duration(duration),
          OnStartCallback(std::move(onStartCallback)),
          OnCompleteCallback(std::move(onCompleteCallback)) {}
};
