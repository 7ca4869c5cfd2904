/*
 * Checks how the draw lists of two frames are compared to find what must be drawn again. The lists
 * are built from commands that carry just a hash and bounds, and the newer list is asked for its
 * damage since the older one. DamageSince answers with one rectangle around all changes,
 * DamageAreasSince with separate rectangles, and MergeAreas is also tested directly for joining
 * rectangles under a limit on their number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DrawList.h"

namespace {
// The hash stands for everything a command draws, so two commands with equal hashes count as the
// same drawing. The remaining fields keep their defaults.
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

// Exact comparison is fine here because the coordinates are small whole numbers, which a float
// holds without rounding.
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
    // Shares its rectangle with `label` and differs in the hash alone, so the change can be found
    // only through the hash.
    const auto recoloured = Command(5, {500, 800, 200, 60});
    const auto spark = Command(6, {10, 10, 20, 20});
    // The moved square covers x 100 to 150 before and 300 to 350 now, so the damage runs from 100
    // to 350, 250 wide. In the added call case the label shifts one place in the list but is
    // unchanged, so only the spark's rectangle counts.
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

// Changes far apart are redrawn as separate areas, not as everything between
// them; areas that overlap become one, and past the limit the closest join.
TEST(DrawListTest, ChangesFarApartAreSeparateAreas) {
    const auto background = Command(1, {0, 0, 1080, 1920});
    const auto badge = Command(2, {440, 640, 200, 200});
    const auto badgeSparkled = Command(3, {440, 640, 200, 200});
    const auto middle = Command(4, {100, 900, 880, 300});
    const auto marker = Command(5, {800, 1500, 80, 80});
    const auto markerMoved = Command(6, {800, 1490, 80, 80});
    const auto neighbour = Command(7, {620, 700, 100, 50});
    const auto neighbourChanged = Command(8, {620, 700, 100, 50});
    // The marker covers y 1500 to 1580 before and 1490 to 1570 now, which joins to 1490 to 1580,
    // 90 high. The neighbour at x 620 to 720 overlaps the badge at 440 to 640, so both become one
    // area 280 wide, and the badge's height already contains the neighbour's.
    const struct {
        const char* what;
        std::vector<Engine::DrawCommand> before, now;
        std::vector<Engine::Rect> areas;
    } cases[] = {
        {"two changes apart", {background, badge, middle, marker}, {background, badgeSparkled, middle, markerMoved},
         {{440, 640, 200, 200}, {800, 1490, 80, 90}}},
        {"two changes that overlap", {background, badge, neighbour}, {background, badgeSparkled, neighbourChanged},
         {{440, 640, 280, 200}}},
    };
    for (const auto& c : cases) {
        const auto areas = List(c.now).DamageAreasSince(List(c.before));
        ASSERT_EQ(areas.size(), c.areas.size()) << c.what;
        // Compared index by index, so the order of the areas is part of what is expected.
        for (size_t i = 0; i < areas.size(); ++i)
            EXPECT_TRUE(Same(areas[i], c.areas[i]))
                << c.what << " " << i << ": " << areas[i].x << "," << areas[i].y << " " << areas[i].width << "x"
                << areas[i].height;
    }
    // Three far apart with room for two: the two closest are joined.
    const auto joined = Engine::DrawList::MergeAreas({{0, 0, 10, 10}, {20, 0, 10, 10}, {900, 1800, 10, 10}}, 2);
    ASSERT_EQ(joined.size(), 2u);
    // MergeAreas may return the two areas in either order. The joined one spans x 0 to 30, since
    // it includes the gap of 10 between the near pair.
    const bool firstIsNear = Same(joined[0], {0, 0, 30, 10});
    EXPECT_TRUE(Same(joined[firstIsNear ? 0 : 1], {0, 0, 30, 10}));
    EXPECT_TRUE(Same(joined[firstIsNear ? 1 : 0], {900, 1800, 10, 10}));
    // Hundreds of sparks in a chain, the first and last far apart: one area.
    std::vector<Engine::Rect> sparks;
    // Each spark is 4 by 8 and the next lies 3 right and 6 down, so neighbours overlap by 1 by 2.
    // The last starts at 897, 1794 and ends at 901, 1802.
    for (int i = 0; i < 300; ++i) sparks.push_back({float(i * 3), float(i * 6), 4, 8});
    const auto chain = Engine::DrawList::MergeAreas(sparks, 8);
    // The limit of 8 alone would allow more areas, so a single one shows that overlaps are
    // followed along the whole chain.
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_TRUE(Same(chain[0], {0, 0, 901, 1802}));
}
