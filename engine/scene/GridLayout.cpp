/*
 * Arranges active children into a grid by overwriting their anchors, pivot, size and position;
 * inactive ones take no cell.
 */
#include "engine/scene/GridLayout.h"

#include <algorithm>

namespace Engine {

float GridLayout::HeightFor(int count) const {
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, which with the default cells
    // and spacing need 3 * 300 + 2 * 20 = 940.
    const int rows = (count + columns - 1) / std::max(1, columns);
    return paddingTop + paddingBottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

void GridLayout::Layout() {
    int count = 0;
    for (const auto& child : Children())
        if (child->ActiveSelf()) ++count;
    // Size() adds the anchor span times the parent height, so that share is subtracted to end at
    // exactly the needed height.
    if (fitHeight) sizeDelta.y = HeightFor(count) - (anchorMax.y - anchorMin.y) * (Parent() ? Parent()->Size().y : 0);
    const int cols = std::max(1, columns);
    int index = 0;
    for (const auto& child : Children()) {
        if (!child->ActiveSelf()) continue;
        const int row = index / cols, col = index % cols;
        // A short last row is centred by its own width: the seventh of 7 children in 3 columns is
        // alone and lands at x = 0.
        const int inRow = std::min(cols, count - row * cols);
        const float rowWidth = inRow * cellSize.x + (inRow - 1) * spacing.x;
        child->anchorMin = child->anchorMax = {0.5f, 1.0f};
        child->pivot = {0.5f, 0.5f};
        child->sizeDelta = cellSize;
        child->anchoredPosition = {-rowWidth / 2 + col * (cellSize.x + spacing.x) + cellSize.x / 2,
                                   -paddingTop - row * (cellSize.y + spacing.y) - cellSize.y / 2};
        ++index;
    }
}

}  // namespace Engine
