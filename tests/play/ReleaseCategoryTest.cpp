#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/IsoTime.h"
#include "engine/system/Reachability.h"
#include "engine/time/Clock.h"
#include "play/CategoryItem.h"
#include "play/CategorySelectScene.h"
#include "shell/NoNetworkDialog.h"
#include "tests/play/SelectFixture.h"

namespace {
bool Holds(const std::vector<CategoryData>& categories, int index) {
    return std::any_of(categories.begin(), categories.end(), [&](const CategoryData& c) { return c.Index == index; });
}

// The game on its built-in content with the Release category Dinosaurs
// (released Monday 4 January 2027, its archive shipped with the game but not
// installed at start-up) already in the player's open list.
class ReleaseCategory : public SelectFixture {
protected:
    void SetUp() override {
        SelectFixture::SetUp();
        const CategoryData* found = AssetDownloadManager::Instance->CategoryByName("Dinosaurs");
        ASSERT_NE(found, nullptr);
        ASSERT_TRUE(found->Release);
        dinosaurs = *found;
        record().AddAvailableCategoryIndexes(dinosaurs.Index);
    }
    void TearDown() override {
        Engine::Reachability::SetForcedOffline(false);
        SelectFixture::TearDown();
    }
    CategoryData dinosaurs;
};
}  // namespace

// Before its release the category is neither rolled, nor in the full list
// for sale; once released it is rolled and plays offline from the archive
// the game ships.
TEST_F(ReleaseCategory, NotOfferedBeforeItsReleaseThenPlaysOffline) {
    categories().UpdateCategoryPile();
    EXPECT_FALSE(Holds(categories().GetActiveCategories(false), dinosaurs.Index));
    EXPECT_FALSE(Holds(categories().GetAvailableCategories(), dinosaurs.Index));
    ToLevelSelect();
    EXPECT_FALSE(Holds(selection().RolledForCurrentMode(), dinosaurs.Index));
    selection().OnViewAllCategories();
    ASSERT_TRUE(RunUntil([this] { return harness->CurrentScene() == "CategorySelectScene" && InputOn(); }));
    auto& list = *game().SceneManager->CategorySelectScene;
    for (int i = 0; i < list.ShownCount(); ++i) EXPECT_NE(list.Tiles()[i]->Data.Index, dinosaurs.Index) << i;

    // Tuesday 5 January: released, and played without a network.
    Engine::Clock::Instance().SetUtcNow(*Engine::IsoTime::Parse("2027-01-05T12:00:00Z"));
    categories().UpdateCategoryPile();
    EXPECT_TRUE(Holds(categories().GetActiveCategories(false), dinosaurs.Index));
    EXPECT_TRUE(Holds(categories().GetAvailableCategories(), dinosaurs.Index));
    Engine::Reachability::SetForcedOffline(true);
    ASSERT_FALSE(AssetDownloadManager::IsDownloaded(dinosaurs));
    game().ShowGame(dinosaurs);
    ASSERT_TRUE(RunUntil([this] { return harness->CurrentScene() == "GameScene"; }));
    EXPECT_TRUE(AssetDownloadManager::IsDownloaded(dinosaurs));
    EXPECT_FALSE(game().NoNetworkDialog->ActiveSelf());
}
