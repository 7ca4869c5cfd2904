#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DrawList.h"

namespace {
Engine::DrawCommand Command(uint64_t hash, Engine::Rect bounds) {
    Engine::DrawCommand c;
    c.hash = hash;
    c.bounds = bounds;
    return c;
}

Engine::DrawList List(const std::vector<Engine::DrawCommand>& commands) {
    Engine::DrawList list;
    for (const auto& c : commands) list.Add(c);
    return list;
}

bool Same(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

// What part of the canvas a frame changed, compared with the frame before.
TEST(DrawListTest, DamageIsTheOldAndNewAreaOfWhatDiffers) {
    const auto background = Command(1, {0, 0, 1080, 1920});
    const auto square = Command(2, {100, 100, 50, 50});
    const auto movedSquare = Command(3, {300, 100, 50, 50});
    const auto label = Command(4, {500, 800, 200, 60});
    const auto recoloured = Command(5, {500, 800, 200, 60});
    const auto spark = Command(6, {10, 10, 20, 20});
    const struct {
        const char* what;
        std::vector<Engine::DrawCommand> before, now;
        Engine::Rect damage;
    } cases[] = {
        {"the same frame", {background, square, label}, {background, square, label}, {}},
        {"a square moved", {background, square, label}, {background, movedSquare, label}, {100, 100, 250, 50}},
        {"a colour changed", {background, square, label}, {background, square, recoloured}, {500, 800, 200, 60}},
        {"a call added in the middle", {background, square, label}, {background, square, spark, label}, {10, 10, 20, 20}},
        {"a call removed at the end", {background, square, label}, {background, square}, {500, 800, 200, 60}},
        {"the first frame", {}, {background, square}, {0, 0, 1080, 1920}},
    };
    for (const auto& c : cases) {
        const Engine::Rect damage = List(c.now).DamageSince(List(c.before));
        EXPECT_TRUE(Same(damage, c.damage)) << c.what << ": " << damage.x << "," << damage.y << " " << damage.width
                                            << "x" << damage.height;
    }
}
