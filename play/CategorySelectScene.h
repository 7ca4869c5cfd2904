#pragma once
#include "shell/Transitionable.h"

// The full list of categories, grouped, to play, unlock or reset one.
class CategorySelectScene : public Transitionable {
public:
    CategorySelectScene();

};
