#include <gtest/gtest.h>

#include "content/AssetDownloadManager.h"
#include "tests/content/CategoryManagerFixture.h"

namespace {

// The weekend-event choice offers only a category that can be played: its
// content is on the device or built in, and it has at least 15 questions.
class EventOffer : public CategoryManagerFixture {
protected:
    static CategoryData Repeating(const std::string& key, const std::string& name) {
        CategoryData category;
        category.Index = 40;
        category.Name = name;
        category.Key = key;
        category.DisplayName = name;
        category.WeekEndEvent = true;
        category.Repeat = true;
        return category;
    }
    void Choose() {
        SetEventClock("2022-07-01T10:00:00Z");  // a repeating-event Friday
        ASSERT_TRUE(RunTask(manager->LoadEventIfAvailable()));
    }
    std::string StoredEvent() { return Prefs().GetKey<std::string>(PrefKeys::ACTIVE_EVENT_NAME, std::string()); }
};

TEST_F(EventOffer, NeedsFifteenQuestionsOnTheDevice) {
    const struct {
        const char* what;
        int questions;  // -1: no content at all
        bool offered;
    } cases[] = {{"fifteen questions", 15, true}, {"fourteen questions", 14, false}, {"no content", -1, false}};
    for (const auto& c : cases) {
        Prefs().SetKey(PrefKeys::ACTIVE_EVENT_NAME, std::string());
        const std::string key = std::string("key_") + std::to_string(c.questions + 1);
        Use({Repeating(key, c.what)});
        if (c.questions >= 0) InstallQuestions(key, Numbered(key, c.questions));
        Choose();
        EXPECT_EQ(levels.ActiveEventCategoryName, c.offered ? c.what : "") << c.what;
        EXPECT_EQ(StoredEvent(), c.offered ? c.what : "") << c.what;
    }
}

// Without a network or a server, a category that ships with the game is
// installed from its built-in archive when it becomes the event.
TEST_F(EventOffer, BuiltInEventIsInstalledOffline) {
    const CategoryData myths = Repeating("myths_and_legends", "Myths & Legends");
    Use({myths});
    ASSERT_FALSE(AssetDownloadManager::IsDownloaded(myths));
    Choose();
    EXPECT_EQ(levels.ActiveEventCategoryName, "Myths & Legends");
    EXPECT_TRUE(AssetDownloadManager::IsDownloaded(myths));
}

// A running event whose content went missing is not offered this run, but
// it and the player's progress in it stay for a later run.
TEST_F(EventOffer, KeptEventWithoutContentWaitsWithItsProgress) {
    Use({Repeating("key_gone", "Gone")});
    Prefs().SetKey(PrefKeys::ACTIVE_EVENT_NAME, std::string("Gone"));
    Prefs().SetKey(PrefKeys::EVENT_PROGRESS_REWARD_1, -1);
    Record().EventLevel = 6;
    Choose();
    EXPECT_EQ(levels.ActiveEventCategoryName, "");
    EXPECT_EQ(StoredEvent(), "Gone");
    EXPECT_EQ(Prefs().GetKey<int>(PrefKeys::EVENT_PROGRESS_REWARD_1), -1);
    EXPECT_EQ(Record().EventLevel, 6);
}

}  // namespace
