/*
 * Measures the active children first, then places them from the left end of the centred row,
 * leaving their vertical offset alone.
 */
#include "engine/scene/HorizontalLayout.h"

namespace Engine {

void HorizontalLayout::Layout() {
    float total = 0;
    int count = 0;
    for (const auto& child : Children()) {
        if (!child->ActiveSelf()) continue;
        total += child->Size().x * child->scale.x;
        ++count;
    }
    if (count == 0) return;
    total += spacing * (count - 1);
    float x = -total / 2;
    for (const auto& child : Children()) {
        if (!child->ActiveSelf()) continue;
        const float w = child->Size().x * child->scale.x;
        child->anchorMin = child->anchorMax = {0.5f, 0.5f};
        // Positions refer to the pivot: widths 300 and 100 with spacing 20 start at -210, putting
        // centre pivots at -60 and 160.
        child->anchoredPosition.x = x + w * child->pivot.x;
        x += w + spacing;
    }
}

}  // namespace Engine
