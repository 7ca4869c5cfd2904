#pragma once
#include "engine/scene/Node.h"

namespace Engine {

// Places its active children side by side, left to right, centred as a row,
// each keeping its own size.
class HorizontalLayout : public Node {
public:
    explicit HorizontalLayout(std::string name = "HorizontalLayout") : Node(std::move(name)) {}
    float spacing = 20;
    void Layout() override;
};

}  // namespace Engine
