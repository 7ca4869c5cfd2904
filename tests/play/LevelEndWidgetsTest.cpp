#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "engine/tween/TweenManager.h"
#include "engine/render/SpriteLibrary.h"
#include "play/LevelAnswersRow.h"
#include "play/StageManager.h"
#include "rewards/ChestProgress.h"
#include "rewards/ChestProgressItem.h"
#include "rewards/Wheel.h"
#include "shell/GameManager.h"

// The wheel's value under each band edge of its strip; the right end
// itself is outside the strip.
TEST(Wheel, ValueByPointerPosition) {
    const std::pair<float, int> cases[] = {{-240, 5},  {-200.01f, 5}, {-200, 10}, {-120, 15}, {-40.01f, 15},
                                           {-40, 25},  {0, 25},       {39.99f, 25}, {40, 15}, {120, 10},
                                           {199.99f, 10}, {200, 5},   {239.99f, 5}, {240, 0}, {-241, 0}};
    for (const auto& [x, value] : cases) EXPECT_EQ(Wheel::ValueAt(x), value) << "x = " << x;
}

// Loading moves the marker to the level's stars while the count runs and the
// segments fill, each showing its tick once full; Init starts the bar over.
class ChestBar : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TweenManager::Instance().KillAll();
        game.StageManager = &stages;
    }
    void TearDown() override { Engine::TweenManager::Instance().KillAll(); }
    static void Run(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame)
            Engine::TweenManager::Instance().Update(1.0f / 60);
    }

    GameManager game;
    StageManager stages;
    std::shared_ptr<ChestProgress> bar = std::make_shared<ChestProgress>();
};

TEST_F(ChestBar, SegmentsFillAndInitStartsOver) {
    stages.Scores = {20, 20, 15, 0, 0};
    bar->Load();
    Run(3);
    EXPECT_FLOAT_EQ(bar->StarRT->anchoredPosition.x, 523 * 1.3333334f * 0.55f);
    EXPECT_EQ(bar->StarLabel->GetText(), "55");
    EXPECT_EQ(bar->LastScore(), 55);
    EXPECT_FLOAT_EQ(bar->Items[0]->Overlay->fillAmount, 1);
    EXPECT_TRUE(bar->Items[0]->Tick->ActiveSelf());
    EXPECT_TRUE(bar->Items[1]->Tick->ActiveSelf());
    EXPECT_NEAR(bar->Items[2]->Overlay->fillAmount, 0.2f, 1e-5);
    EXPECT_FALSE(bar->Items[2]->Tick->ActiveSelf());

    stages.Scores = {10, 0, 0, 0, 0};
    bar->Init();
    EXPECT_EQ(bar->StarRT->anchoredPosition.x, 0);
    EXPECT_EQ(bar->StarLabel->GetText(), "0");
    EXPECT_FALSE(bar->Items[0]->Tick->ActiveSelf());
    bar->Load();
    Run(2);
    EXPECT_EQ(bar->StarLabel->GetText(), "10");
}


// The level end shows each stage as a tick (scored) or a cross, and consoles
// the player only when the whole level earned no stars.
TEST(LevelAnswersRowTest, MarksEachStageAndConsolesOnNoStars) {
    auto row = Engine::Node::Create<LevelAnswersRow>();
    const auto tick = Engine::SpriteLibrary::Instance().Get("Textures/UI/tick");
    const auto cross = Engine::SpriteLibrary::Instance().Get("Textures/UI/cross");
    ASSERT_TRUE(tick && cross);
    const struct {
        std::array<int, 5> scores;
        const char* marks;  // t = tick, x = cross
        bool consoled;
    } cases[] = {
        {{12, 0, 20, 3, 0}, "txttx", false},
        {{0, 0, 0, 0, 0}, "xxxxx", true},
        {{20, 20, 20, 20, 20}, "ttttt", false},
        {{0, 0, 0, 0, 1}, "xxxxt", false},
    };
    for (const auto& c : cases) {
        row->Show(c.scores);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(row->Marks[i]->GetSprite(), c.marks[i] == 't' ? tick : cross) << c.marks << " stage " << i;
        EXPECT_EQ(row->Consolation->ActiveSelf(), c.consoled) << c.marks;
    }
    EXPECT_EQ(row->Consolation->GetText(), "No stars this time. You'll get them next level!");
}
