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
    Rect damage;
    for (const Rect& area : DamageAreasSince(previous)) damage = Union(damage, area);
    return damage;
}

std::vector<Rect> DrawList::DamageAreasSince(const DrawList& previous, size_t maxAreas) const {
    const auto& now = commands_;
    const auto& before = previous.commands_;
    size_t head = 0;
    while (head < now.size() && head < before.size() && now[head].hash == before[head].hash) ++head;
    size_t tail = 0;
    while (tail < now.size() - head && tail < before.size() - head &&
           now[now.size() - 1 - tail].hash == before[before.size() - 1 - tail].hash)
        ++tail;
    std::vector<Rect> areas;
    auto add = [&areas](const Rect& r) {
        if (!IsEmpty(r)) areas.push_back(r);
    };
    if (now.size() == before.size()) {
        // The same calls in the same order: only those that differ, each in
        // its old and new place, so two small changes far apart stay two
        // small areas rather than everything between them.
        for (size_t i = head; i < now.size() - tail; ++i)
            if (now[i].hash != before[i].hash) add(now[i].bounds), add(before[i].bounds);
    } else {
        for (size_t i = head; i < now.size() - tail; ++i) add(now[i].bounds);
        for (size_t i = head; i < before.size() - tail; ++i) add(before[i].bounds);
    }
    return MergeAreas(std::move(areas), maxAreas);
}

std::vector<Rect> DrawList::MergeAreas(std::vector<Rect> areas, size_t maxAreas) {
    // Areas that overlap or touch become one, so no pixel is drawn twice;
    // past `maxAreas` the pair whose union adds the least is joined. Each
    // area is taken in once, against at most `maxAreas` kept ones, so a frame
    // with many changed calls costs little to sort out.
    maxAreas = std::max<size_t>(maxAreas, 1);
    auto touch = [](const Rect& a, const Rect& b) {
        return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
    };
    auto size = [](const Rect& r) { return r.width * r.height; };
    std::vector<Rect> kept;
    // Adds `r`, first taking in every kept area it touches (it may touch
    // more once it has grown).
    auto keep = [&](Rect r) {
        for (size_t i = 0; i < kept.size();) {
            if (touch(kept[i], r)) {
                r = Union(r, kept[i]);
                kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
                i = 0;
            } else {
                ++i;
            }
        }
        kept.push_back(r);
    };
    for (const Rect& area : areas) {
        keep(area);
        while (kept.size() > maxAreas) {
            size_t bestI = 0, bestJ = 1;
            float bestCost = -1;
            for (size_t i = 0; i < kept.size(); ++i)
                for (size_t j = i + 1; j < kept.size(); ++j) {
                    const float cost = size(Union(kept[i], kept[j])) - size(kept[i]) - size(kept[j]);
                    if (bestCost < 0 || cost < bestCost) bestCost = cost, bestI = i, bestJ = j;
                }
            const Rect joined = Union(kept[bestI], kept[bestJ]);
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(bestJ));
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(bestI));
            keep(joined);
        }
    }
    return kept;
}

}  // namespace Engine
