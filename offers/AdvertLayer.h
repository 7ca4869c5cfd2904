#pragma once
#include "engine/scene/Node.h"

class HouseAdPanel;

// The top layer of the canvas: it holds the house-ad panel above every
// scene, dialog and flying item, and runs the video layer's per-frame work
// (AdvertManager::Update) in the scene's update. It draws nothing and takes
// no tap of its own.
class AdvertLayer : public Engine::Node {
public:
    AdvertLayer();
    void Update(float deltaSeconds) override;

    HouseAdPanel* Panel = nullptr;
};
