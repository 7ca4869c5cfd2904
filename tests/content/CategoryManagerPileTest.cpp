/*
 * Checks how categories are sorted into active and completed piles, opened by level, offered for
 * early unlock, reset, and drawn at random. Each test writes a category list through Use(), which
 * also builds the manager, then sets up questions and the player record before asking for results.
 * The piles are rebuilt by UpdateCategoryPile(), so tests that change the record call it again
 * before reading them. Results are read from the manager, from the preferences and, where saving
 * matters, from the record's file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/content/CategoryManagerFixture.h"

namespace {

// The key is the name with a "key_" prefix, so questions go in under "key_Fresh" while preferences
// and callbacks use "Fresh". An unlock level left at 0 marks a category that ResetCategories()
// opens from the start.
CategoryData Make(int index, const std::string& name, int unlockLevel = 0, int availableLevel = 0) {
    CategoryData category;
    category.Index = index;
    category.Name = name;
    category.Key = "key_" + name;
    category.DisplayName = name;
    category.UnlockLevel = unlockLevel;
    category.AvailableLevel = availableLevel;
    return category;
}

}  // namespace

// The two piles: open categories with more than four unasked questions (or
// content not on the device) are active; any visible category with four or
// fewer is completed and reported once per completion.
class CategoryManagerPiles : public CategoryManagerFixture {
protected:
    void SetUp() override {
        CategoryManagerFixture::SetUp();
        hidden = Make(6, "Hidden");
        hidden.ViewDisabled = true;
        // NotHere gets no questions below, so it stands for content not on the device. The two
        // categories with unlock level 50 stay closed, because the record neither lists them nor
        // reaches that level.
        Use({Make(1, "Fresh"), Make(2, "AlmostDone"), Make(3, "NotHere"), Make(4, "Closed", 50), Make(5, "ClosedDone", 50),
             hidden});
        InstallQuestions("key_Fresh", Numbered("f", 10));
        // Five questions is one above the completion limit, so a single played id tips this
        // category from active to completed.
        InstallQuestions("key_AlmostDone", Numbered("a", 5));
        InstallQuestions("key_Closed", Numbered("c", 10));
        InstallQuestions("key_ClosedDone", Numbered("d", 2));
        InstallQuestions("key_Hidden", Numbered("h", 1));
        // Hidden is opened too, so only its ViewDisabled flag can keep it out of the piles.
        for (int index : {1, 2, 3, 6}) Record().AddAvailableCategoryIndexes(index);
        // The callback writes into this fixture, which is sound because TearDown() destroys the
        // manager while the fixture still exists.
        manager->OnCategoryCompleted = [this](const std::string& name) { completions.push_back(name); };
    }

    CategoryData hidden;
    std::vector<std::string> completions;
};

TEST_F(CategoryManagerPiles, SortsEveryVisibleCategory) {
    // Whole ids: "f10" and "xa2y" are not the ids "f1" and "a2".
    Record().PlayedGameIds = "a1,f10,xa2y";
    // A completion mark left over from earlier: the update must remove it, since Fresh still has
    // questions to ask.
    Prefs().SetKey(std::string("Fresh"), true);
    manager->UpdateCategoryPile();

    const auto active = manager->GetActiveCategories(false);
    EXPECT_EQ(Names(active), (std::vector<std::string>{"Fresh", "NotHere"}));
    // Ten questions less the played "f10" leave 9. AlmostDone loses only "a1", so it has 4 left
    // and counts as completed.
    EXPECT_EQ(active[0].RemainingPuzzleCount, 9);
    EXPECT_EQ(active[1].RemainingPuzzleCount, CategoryManager::NotDownloadedPuzzleCount);
    // ClosedDone was never opened, yet its two questions put it here. Closed has ten and is in
    // neither pile, as the active one takes open categories only.
    EXPECT_EQ(Names(manager->CompletedCategories()), (std::vector<std::string>{"AlmostDone", "ClosedDone"}));
    EXPECT_FALSE(Prefs().HasKey(std::string("Fresh")));
    // The mark stored under the category's name is what keeps a later update from reporting the
    // same completion again.
    EXPECT_TRUE(Prefs().GetKey<bool>(std::string("AlmostDone"), false));
    EXPECT_FALSE(Prefs().HasKey(std::string("Hidden")));
    EXPECT_EQ(completions, (std::vector<std::string>{"AlmostDone", "ClosedDone"}));
}

TEST_F(CategoryManagerPiles, CompletionIsReportedOnceAndAgainOnlyAfterAReset) {
    Record().PlayedGameIds = "a1";
    manager->UpdateCategoryPile();
    manager->UpdateCategoryPile();
    EXPECT_EQ(std::count(completions.begin(), completions.end(), "AlmostDone"), 1);

    // The reset removes "a1" from the played ids, so five questions are left again. The next
    // update then moves the category back to active and clears its mark, which makes a second
    // report possible.
    manager->ResetCompletedCategory(*content->CategoryByName("AlmostDone"));
    manager->UpdateCategoryPile();
    EXPECT_EQ(Names(manager->GetActiveCategories(false)), (std::vector<std::string>{"Fresh", "AlmostDone", "NotHere"}));
    EXPECT_FALSE(Prefs().HasKey(std::string("AlmostDone")));

    Record().PlayedGameIds = "a2";
    manager->UpdateCategoryPile();
    EXPECT_EQ(std::count(completions.begin(), completions.end(), "AlmostDone"), 2);
}

// A reset takes every played id of the category out of the record (whole
// ids only), clears its stars and chests, and saves the record at once.
TEST_F(CategoryManagerPiles, ResetSavesTheRecordAtOnce) {
    const CategoryData almostDone = *content->CategoryByName("AlmostDone");
    Record().PlayedGameIds = "f1,a1,a10,a2,f2,a1";
    // Puts the full played list in the file first, so the check on the saved record can pass only
    // if the reset itself writes the file.
    storage->SaveData();
    CategoryData counters = almostDone;
    counters.StarsCount(40);
    counters.ChestCount(2);

    manager->ResetCompletedCategory(almostDone);

    // "a1" goes both times it occurs. "a10" stays because AlmostDone only has a1 to a5, and the
    // ids of Fresh keep their order.
    EXPECT_EQ(Record().PlayedGameIds, "f1,a10,f2");
    EXPECT_EQ(SavedRecord().PlayedGameIds, "f1,a10,f2");
    EXPECT_EQ(almostDone.StarsCount(), 0);
    EXPECT_EQ(almostDone.ChestCount(), 0);
}

// Opening by level, and the category offered for early unlocking.
class CategoryManagerUnlock : public CategoryManagerFixture {
protected:
    void SetUp() override {
        CategoryManagerFixture::SetUp();
        CategoryData pass = Make(3, "PassOnly", 4);
        pass.PassReward = true;
        CategoryData event = Make(4, "EventOnly", 4, 1);
        event.WeekEndEvent = true;
        // At level 4, AtFour is due to open. AtNine and AtTwelve are still closed but past their
        // available level of 3, so both could be offered and list order decides.
        Use({Make(1, "Start"), Make(2, "AtFour", 4, 2), pass, event, Make(5, "AtNine", 9, 3), Make(6, "AtTwelve", 12, 3)});
        Record().AddAvailableCategoryIndexes(1);
        manager->OnCategoryUnlockedByLevel = [this] { ++unlockedByLevel; };
    }
    int unlockedByLevel = 0;
};

TEST_F(CategoryManagerUnlock, LevelOpensCategoriesButNotPassOrEventOnes) {
    Record().Level = 4;
    manager->UpdateCategoryPile();
    const GameData saved = SavedRecord();
    EXPECT_TRUE(saved.IsCategoryIndexExists(2));
    EXPECT_FALSE(saved.IsCategoryIndexExists(3));
    EXPECT_FALSE(saved.IsCategoryIndexExists(4));
    EXPECT_EQ(Prefs().GetKey<std::string>(PrefKeys::NEW_UNLOCK_CATEGORY), "AtFour");
    EXPECT_EQ(unlockedByLevel, 1);
    const auto active = manager->GetActiveCategories(false);
    ASSERT_EQ(Names(active), (std::vector<std::string>{"Start", "AtFour"}));
    // No questions are installed here, so 200 is the count used for content not yet downloaded.
    EXPECT_EQ(active[1].RemainingPuzzleCount, 200);
    // The first closed, reachable, non-event category is offered.
    ASSERT_TRUE(manager->AvailableToUnlockCatgory().has_value());
    EXPECT_EQ(manager->AvailableToUnlockCatgory()->Name, "AtNine");
}

TEST_F(CategoryManagerUnlock, UnlockingTheOfferAndAnotherCategory) {
    Record().Level = 4;
    manager->UpdateCategoryPile();

    // Unlocking something other than the offer must leave the offer standing; only unlocking
    // AtNine itself, below, ends it.
    manager->UnlockCategory(*content->CategoryByName("AtTwelve"));
    EXPECT_TRUE(SavedRecord().IsCategoryIndexExists(6));
    EXPECT_EQ(Prefs().GetKey<std::string>(PrefKeys::NEW_UNLOCK_CATEGORY), "AtTwelve");
    ASSERT_TRUE(manager->AvailableToUnlockCatgory().has_value());

    manager->UnlockCategory(*content->CategoryByName("AtNine"));
    EXPECT_TRUE(SavedRecord().IsCategoryIndexExists(5));
    EXPECT_EQ(Prefs().GetKey<std::string>(PrefKeys::NEW_UNLOCK_CATEGORY), "AtNine");
    EXPECT_FALSE(manager->AvailableToUnlockCatgory().has_value());

    const std::string before = *Record().CategoryIndexes;
    // With no offer left this call must do nothing, so the list of opened indexes stays the same.
    manager->UnlockAvailableCategory();
    EXPECT_EQ(*Record().CategoryIndexes, before);
}

TEST_F(CategoryManagerUnlock, ResetCategoriesOpensLevelZeroCategoriesAndSaves) {
    // Empties the list that SetUp() filled, so the "1" found afterwards comes from the reset.
    // Start is the only category with unlock level 0.
    Record().CategoryIndexes = "";
    ASSERT_TRUE(RunTask(manager->ResetCategories()));
    EXPECT_EQ(SavedRecord().CategoryIndexes, "1");
    // A second run must not add the index again and give "1,1".
    ASSERT_TRUE(RunTask(manager->ResetCategories()));
    EXPECT_EQ(SavedRecord().CategoryIndexes, "1");
}

// The browsable pool, hard mode and the rolled choices.
class CategoryManagerPools : public CategoryManagerFixture {};

TEST_F(CategoryManagerPools, AvailableCategoriesListReleasedOnesAfterTheirMonday) {
    SetEventClock("2025-01-08T12:00:00Z");
    CategoryData pass = Make(2, "PassClosed");
    pass.PassReward = true;
    CategoryData released = Make(3, "ReleasedHidden");
    released.Release = true;
    released.ViewDisabled = true;
    released.SpecificDateRun = "03/01/2025";  // Monday 6 January
    CategoryData releasedVisible = Make(4, "ReleasedVisible");
    releasedVisible.Release = true;
    releasedVisible.SpecificDateRun = "03/01/2025";
    CategoryData future = Make(5, "Future");
    future.Release = true;
    future.ViewDisabled = true;
    // 17 January 2025 is a Friday, so its Monday is the 20th, still ahead of the clock set above.
    future.SpecificDateRun = "17/01/2025";
    Use({Make(1, "Open"), pass, released, releasedVisible, future, Make(6, "UsedUp")});
    InstallQuestions("key_UsedUp", Numbered("u", 4));
    Record().AddAvailableCategoryIndexes(1);

    // Visible categories come first in list order, then the released ones are appended.
    // ReleasedVisible belongs to both groups and so appears twice. UsedUp is left out with only
    // four questions remaining.
    EXPECT_EQ(Names(manager->GetAvailableCategories()),
              (std::vector<std::string>{"Open", "ReleasedVisible", "ReleasedHidden", "ReleasedVisible"}));
}

TEST_F(CategoryManagerPools, HardModeKeepsCategoriesWithSixHardQuestions) {
    Use({Make(1, "Hard"), Make(2, "Easy")});
    for (int index : {1, 2}) Record().AddAvailableCategoryIndexes(index);
    std::vector<Level> hard, easy;
    // The first six get 3, 4, 5, 3, 4, 5 and the last two get 1, so exactly six count as hard.
    // Easy has five at 4 and misses by one.
    for (int i = 0; i < 8; ++i) hard.push_back(Question("h" + std::to_string(i), i < 6 ? 3 + i % 3 : 1));
    for (int i = 0; i < 8; ++i) easy.push_back(Question("e" + std::to_string(i), i < 5 ? 4 : 2));
    QuestionCache::Instance().Store("Hard", hard);
    QuestionCache::Instance().Store("Easy", easy);
    manager->UpdateCategoryPile();
    EXPECT_EQ(Names(manager->GetActiveCategories(true)), std::vector<std::string>{"Hard"});
    Record().PlayedGameIds = "h0";
    // Playing "h0" leaves five hard questions. The piles are not updated in between, so hard mode
    // counts unplayed questions when it is asked.
    EXPECT_TRUE(manager->GetActiveCategories(true).empty());
}

TEST_F(CategoryManagerPools, RandomPickPutsThePassCategoryFirstAndSkipsTheCurrentOne) {
    std::vector<CategoryData> list;
    for (int i = 1; i <= 9; ++i) list.push_back(Make(i, "C" + std::to_string(i)));
    Use(list);
    Prefs().SetKey(PrefKeys::PASS_CATEGORY_UNLOCKED, std::string("C7"));
    std::set<std::string> seenSecond;
    for (int round = 0; round < 200; ++round) {
        // The last argument points at C3, the current category, which must not be drawn.
        const auto picked = manager->GetRandomActiveCategories(list, 6, &list[2]);
        ASSERT_EQ(picked.size(), 6u);
        EXPECT_EQ(picked[0].Name, "C7");
        const auto names = Names(picked);
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 6u) << "a category came twice";
        EXPECT_EQ(std::count(names.begin(), names.end(), "C3"), 0);
        seenSecond.insert(names[1]);
    }
    // Nine categories less C7, fixed in first place, and C3 leave seven. With an even draw, the
    // chance that 200 rounds miss one of them is below one in a trillion.
    EXPECT_EQ(seenSecond.size(), 7u);  // every other category can come second
}

// Too few categories: every candidate is offered once, none repeated.
TEST_F(CategoryManagerPools, RandomPickWithTooFewCategoriesOffersEachOnce) {
    const std::vector<CategoryData> list = {Make(1, "A"), Make(2, "B"), Make(3, "C")};
    Use(list);
    const auto picked = manager->GetRandomActiveCategories(list, 6, &list[0]);
    auto names = Names(picked);
    // The draw order is random, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"B", "C"}));
    EXPECT_TRUE(manager->GetRandomActiveCategories({}, 6, nullptr).empty());
}

TEST(CategoryManagerShuffle, GivesAPermutation) {
    // Zero and one are the edge cases: an empty order, and the single index 0.
    for (int count : {0, 1, 2, 7, 50}) {
        auto order = CategoryManager::Shuffle(count);
        std::sort(order.begin(), order.end());
        std::vector<int> expected(count);
        for (int i = 0; i < count; ++i) expected[i] = i;
        EXPECT_EQ(order, expected) << count;
    }
}

namespace {
// Whether a category of that name is in the list.
bool Holds(const std::vector<CategoryData>& categories, const std::string& name) {
    return std::any_of(categories.begin(), categories.end(), [&](const CategoryData& c) { return c.Name == name; });
}
}  // namespace

// Nothing is rolled, listed for sale or offered for early unlock whose
// content cannot be had (not on the device, not shipped with the game, no
// storage host), nor a Release category before its release Monday on the
// event clock, even one a player already opened.
TEST_F(CategoryManagerPools, OnlyInstallableAndReleasedCategoriesAreOffered) {
    // Overrides the host set by the fixture, so content that is not on the device can no longer
    // count as fetchable.
    Engine::Settings::Instance().Set("StorageHost", "");
    CategoryData release = Make(4, "Dinosaurs", 9999, 9999);
    release.Key = "dinosaurs";  // its archive ships with the game
    release.Release = true;
    release.SpecificDateRun = "04/01/2027";  // a Monday
    CategoryData builtIn = Make(5, "Disney", 3, 1);
    builtIn.Key = "disney";
    CategoryData remoteOnly = Make(6, "RemoteOnly", 3, 1);
    // RemoteOnly has the same levels as Disney and stands before it, so an offer of Disney shows
    // that RemoteOnly was passed over for its missing content.
    Use({Make(1, "OnDevice"), Make(2, "NowhereOpen"), remoteOnly, release, builtIn});
    InstallQuestions("key_OnDevice", Numbered("o", 10));
    // Dinosaurs is opened despite its unlock level of 9999, so before the release Monday only the
    // date can hold it back.
    for (int index : {1, 2, 4}) Record().AddAvailableCategoryIndexes(index);
    Record().Level = 1;
    struct Case {
        const char* eventClock;
        bool released;
    };
    // The last two times lie two minutes apart around midnight. The first of them is already 03:59
    // on Monday in UTC, so a check against UTC would release the category too early.
    for (const Case c : {Case{"2026-12-23T12:00:00Z", false}, Case{"2027-01-03T23:59:00Z", false},
                         Case{"2027-01-04T00:01:00Z", true}}) {
        SCOPED_TRACE(c.eventClock);
        SetEventClock(c.eventClock);
        manager->UpdateCategoryPile();
        const auto active = manager->GetActiveCategories(false);
        const auto pool = manager->GetAvailableCategories();
        EXPECT_TRUE(Holds(active, "OnDevice"));
        EXPECT_FALSE(Holds(active, "NowhereOpen"));
        EXPECT_FALSE(Holds(pool, "NowhereOpen"));
        EXPECT_FALSE(Holds(pool, "RemoteOnly"));
        EXPECT_EQ(Holds(active, "Dinosaurs"), c.released);
        EXPECT_EQ(Holds(pool, "Dinosaurs"), c.released);
        EXPECT_TRUE(Holds(pool, "Disney"));
        ASSERT_TRUE(manager->AvailableToUnlockCatgory().has_value());
        EXPECT_EQ(manager->AvailableToUnlockCatgory()->Name, "Disney") << "the first installable offer";
    }
}
