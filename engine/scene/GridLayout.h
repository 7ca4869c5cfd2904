#pragma once
#include "engine/scene/Node.h"

namespace Engine {

// Places its active children in rows of fixed-size cells from the top,
// the rows centred horizontally. With fitHeight it also sets its own height
// to the rows it holds (the content of a scroll view).
class GridLayout : public Node {
public:
    explicit GridLayout(std::string name = "GridLayout") : Node(std::move(name)) {}
    Vec2 cellSize{300, 300};
    Vec2 spacing{20, 20};
    int columns = 3;
    float paddingTop = 0;
    float paddingBottom = 0;
    bool fitHeight = false;
    // The height the rows need for `count` children.
    float HeightFor(int count) const;
    void Layout() override;
};

}  // namespace Engine
