#include <gtest/gtest.h>

#include <string>

#include "engine/app/TextContrast.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "engine/tween/TweenManager.h"
#include "pass/BattleRewardCard.h"
#include "pass/PassRewardDataSO.h"
#include "play/StageProgress.h"
#include "tests/support/HeadlessCanvas.h"

namespace {
class NotYetLabelContrastTest : public HeadlessCanvas {
protected:
    // Every text under `node` that shows letters meets its contrast minimum.
    void ExpectReadable(const Engine::Node& node) {
        const std::string prefix = node.Path() + "/";
        int measured = 0;
        for (const auto& result : Engine::TextContrast::MeasureAll(app())) {
            if (result.path.rfind(prefix, 0) != 0) continue;
            ++measured;
            EXPECT_TRUE(result.Passes()) << result.path << " \"" << result.text << "\": " << result.ratio
                                         << ":1, needs " << result.required << ":1";
        }
        EXPECT_GT(measured, 0) << "no text of " << node.Path() << " was drawn";
    }
    void Backdrop() {
        auto back = app().Root()->AddNew<Engine::Image>("Backdrop");
        back->SetSprite("Textures/bg/main_bg");
        back->StretchToParent();
    }
};
}  // namespace

// A stage still to come keeps its 25 % look on the cell art while its label
// is drawn whole in the muted colour, readable; the next stage then fades
// both in.
TEST_F(NotYetLabelContrastTest, LaterStageLabelIsReadableAndItsCellDimmed) {
    Backdrop();
    auto stage = app().Root()->AddNew<StageProgress>(3);
    stage->Activate(false);
    EXPECT_FLOAT_EQ(stage->Slot->Alpha(), StageProgress::DimmedAlpha);
    EXPECT_FLOAT_EQ(stage->StageLabel->color.a, 1.0f);
    ExpectReadable(*stage);

    stage->Activate(true);
    for (int frame = 0; frame < 60; ++frame) Engine::TweenManager::Instance().Update(1 / 60.0f);
    EXPECT_FLOAT_EQ(stage->Slot->Alpha(), 1.0f);
    const Engine::Color label = stage->StageLabel->color;
    EXPECT_NEAR(label.r + label.g + label.b + label.a, 4.0f, 1e-4) << "white";
    Engine::TweenManager::Instance().KillAll();
}

// A locked pass card keeps its grey and its pictures at half, and its texts
// (rank number, reward title, name and amount) stay readable.
TEST_F(NotYetLabelContrastTest, LockedPassCardTextsAreReadable) {
    struct Case {
        const char* name;
        FreeRewardPass reward;
    };
    const Case cases[] = {{"gems", {0, 10, 0}}, {"hard mode", {0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto card = app().Root()->AddNew<BattleRewardCard>();
        card->anchorMin = card->anchorMax = {0.5f, 0.5f};
        PassRewardDataSO asset;
        asset.Rank = 4;
        asset.Valid = true;
        asset.FreeRewardPass = c.reward;
        asset.PaidRewardPass.WoodChest = 1;
        card->Setup(3, asset);
        card->SetAsLocked();
        EXPECT_FLOAT_EQ(card->color.r, BattleRewardCard::LockedGrey.r);
        ExpectReadable(*card);
        card->RemoveFromParent();
    }
    Engine::TweenManager::Instance().KillAll();
}
