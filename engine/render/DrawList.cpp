#include "engine/render/DrawList.h"

#include <algorithm>

namespace Engine {

namespace {
bool IsEmpty(const Rect& r) { return r.width <= 0 || r.height <= 0; }

Rect Union(const Rect& a, const Rect& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

Rect DrawList::DamageSince(const DrawList& previous) const {
    const auto& now = commands_;
    const auto& before = previous.commands_;
    size_t head = 0;
    while (head < now.size() && head < before.size() && now[head].hash == before[head].hash) ++head;
    size_t tail = 0;
    while (tail < now.size() - head && tail < before.size() - head &&
           now[now.size() - 1 - tail].hash == before[before.size() - 1 - tail].hash)
        ++tail;
    Rect damage;
    for (size_t i = head; i < now.size() - tail; ++i) damage = Union(damage, now[i].bounds);
    for (size_t i = head; i < before.size() - tail; ++i) damage = Union(damage, before[i].bounds);
    return damage;
}

}  // namespace Engine
