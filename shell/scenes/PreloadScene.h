#pragma once
#include "shell/Transitionable.h"

// The loading screen shown while the game starts: the logo, a spinning ring
// and a line telling what is being done (the content download writes it).
class PreloadScene : public Transitionable {
public:
    PreloadScene();
    void Update(float deltaSeconds) override;

    Engine::Text* ProgressInfo = nullptr;

private:
    Engine::Image* spinner_ = nullptr;
};
