#include <gtest/gtest.h>

#include "engine/input/InputDispatcher.h"
#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/ScrollView.h"

namespace {
// A 1080 × 1920 canvas root, as the app makes it.
std::shared_ptr<Engine::Node> MakeCanvas() {
    auto root = std::make_shared<Engine::Node>("Canvas");
    root->sizeDelta = {1080, 1920};
    return root;
}
}  // namespace

// Anchors, pivot and position place a node the way the layout numbers assume:
// origin at the canvas centre, y up, anchors as fractions of the parent.
TEST(SceneGraph, AnchoredRectanglesLandWhereTheLayoutSays) {
    auto root = MakeCanvas();
    auto bar = root->AddNew<Engine::Node>("Bar");
    bar->anchorMin = {0, 1};
    bar->anchorMax = {1, 1};
    bar->pivot = {0.5f, 1};
    bar->sizeDelta = {0, 160};
    bar->anchoredPosition = {0, -20};
    auto icon = bar->AddNew<Engine::Node>("Icon");
    icon->sizeDelta = {100, 100};
    icon->anchoredPosition = {-300, 0};
    EXPECT_EQ(bar->Size(), (Engine::Vec2{1080, 160}));
    const Engine::Vec2 center = icon->CanvasCenter();
    EXPECT_FLOAT_EQ(center.x, -300);
    EXPECT_FLOAT_EQ(center.y, 960 - 20 - 80);
    icon->scale = {2, 2};
    icon->rotation = 90;
    EXPECT_TRUE(icon->ContainsCanvasPoint({-300 + 95, 860}));
    EXPECT_FALSE(icon->ContainsCanvasPoint({-300 + 105, 860}));
}

// Paths are the chain of names below the root; a missing link finds nothing.
TEST(SceneGraph, PathsFindNodesByName) {
    auto root = MakeCanvas();
    auto scene = root->AddNew<Engine::Node>("GameScene");
    auto options = scene->AddNew<Engine::Node>("AnswerOptions");
    for (int i = 0; i < 4; ++i) options->AddNew<Engine::Node>(std::to_string(i));
    Engine::Node* third = root->Find("GameScene/AnswerOptions/2");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->Path(), "GameScene/AnswerOptions/2");
    EXPECT_EQ(root->Find("GameScene/AnswerOptions/7"), nullptr);
    EXPECT_EQ(root->Find("GameScene/Nothing/2"), nullptr);
}

namespace {
class InputTest : public ::testing::Test {
protected:
    std::shared_ptr<Engine::Node> root = MakeCanvas();
    Engine::InputDispatcher& input = Engine::InputDispatcher::Instance();
    void SetUp() override {
        input.SetRoot(root);
        input.SetEnabled(true);
    }
    void TearDown() override {
        input.SetEnabled(true);
        input.SetRoot(nullptr);
    }
    void Tap(Engine::Vec2 at) {
        input.PointerDown(at);
        input.PointerUp(at);
    }
};
}  // namespace

// A tap reaches the topmost control under it, never one covered by another
// or by an overlay, and nothing reacts while input is switched off.
TEST_F(InputTest, TapsReachTheTopmostControlOnlyWhileInputIsOn) {
    int lower = 0, upper = 0;
    auto below = root->AddNew<Engine::Button>("Below");
    below->AddListener([&] { ++lower; });
    auto above = root->AddNew<Engine::Button>("Above");
    above->AddListener([&] { ++upper; });
    above->anchoredPosition = {60, 0};
    Tap({30, 0});  // where the two overlap
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 0);
    Tap({-40, 0});
    EXPECT_EQ(lower, 1);
    input.SetEnabled(false);
    Tap({-40, 0});
    input.PointerDown({-40, 0});
    input.SetEnabled(true);
    input.PointerUp({-40, 0});
    EXPECT_EQ(lower, 1);
    auto overlay = root->AddNew<Engine::Node>("Overlay");
    overlay->StretchToParent();
    overlay->blocksPointer = true;
    Tap({-40, 0});
    EXPECT_EQ(lower, 1);
    above->interactable = false;
    overlay->SetActive(false);
    Tap({30, 0});
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 1);
}

// A drag that starts on a button inside a scroll view scrolls the list and
// does not press the button.
TEST_F(InputTest, DragOnAButtonInsideAScrollViewScrolls) {
    auto scroll = root->AddNew<Engine::ScrollView>("List");
    scroll->sizeDelta = {800, 600};
    scroll->Content()->sizeDelta = {0, 2000};
    int clicks = 0;
    auto row = scroll->Content()->AddNew<Engine::Button>("Row");
    row->anchorMin = row->anchorMax = {0.5f, 1};
    row->anchoredPosition = {0, -250};
    row->AddListener([&] { ++clicks; });
    const Engine::Vec2 start = row->CanvasCenter();
    input.PointerDown(start);
    for (int i = 1; i <= 10; ++i) input.PointerMove(start + Engine::Vec2{0, 20.0f * i});
    input.PointerUp(start + Engine::Vec2{0, 200});
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(scroll->Content()->anchoredPosition.y, 100);
}
