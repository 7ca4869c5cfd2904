#include <gtest/gtest.h>

#include "content/AssetDownloadManager.h"
#include "content/CategoryListWriter.h"
#include "content/DownloadCategoryDialog.h"
#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "engine/tween/TweenManager.h"
#include "shell/GameManager.h"
#include "shell/NoNetworkDialog.h"
#include "tests/content/AssetDownloadTestServer.h"
#include "tests/content/AssetDownloadTestSupport.h"

namespace fs = std::filesystem;

// The dialog in front of a category's first play, with the game manager's
// no-network dialog beside it, as the game wires them.
class DownloadCategoryDialogTest : public DownloadFixture {
protected:
    void SetUp() override {
        DownloadFixture::SetUp();
        dialog = std::make_shared<DownloadCategoryDialog>(downloads);
        noNetwork = std::make_shared<NoNetworkDialog>();
        game.NoNetworkDialog = noNetwork.get();
        category = Category(1, "zoology");
    }

    void TearDown() override {
        Engine::TweenManager::Instance().KillAll();
        DownloadFixture::TearDown();
    }

    // One frame, with the dialog drawn on it (its per-frame update).
    void Frame() {
        StepContentFrame();
        Engine::TweenManager::Instance().Update(1.0f / 60.0f);
        if (dialog->ActiveSelf()) dialog->Update(1.0f / 60.0f);
    }

    // As RunFramesUntil: at least `maxFrames` frames and 20 s of wall-clock
    // time (the pauses between attempts are wall-clock time).
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 20000) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; !done() && (i < maxFrames || std::chrono::steady_clock::now() - start < std::chrono::seconds(20));
             ++i) {
            Frame();
            if (i >= maxFrames) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    GameManager game;
    AssetDownloadManager downloads;
    std::shared_ptr<DownloadCategoryDialog> dialog;
    std::shared_ptr<NoNetworkDialog> noNetwork;
    CategoryData category;
    int continued = 0;
};

TEST_F(DownloadCategoryDialogTest, ContentOnTheDeviceGoesOnAtOnce) {
    InstallQuestions("zoology", {"a1"});
    dialog->Load(category, [this] { ++continued; });
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(dialog->ActiveSelf());
}

// Without a network the no-network dialog opens and the play never starts.
TEST_F(DownloadCategoryDialogTest, NoNetworkOpensTheNoNetworkDialogAndNeverContinues) {
    Engine::Reachability::SetForcedOffline(true);
    Engine::Settings::Instance().Set("StorageHost", "storage.example.com");
    dialog->Load(category, [this] { ++continued; });
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_TRUE(noNetwork->ActiveSelf());
    EXPECT_FALSE(dialog->ActiveSelf());
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(downloads.Progress, -1.0f);
}

// A question file that does not parse is no content: the dialog fetches it
// again instead of starting a level without questions.
TEST_F(DownloadCategoryDialogTest, UnreadableQuestionFileIsFetchedAgain) {
    WriteFile(CategoryFolder("zoology") / "level.json", LevelManager::EncryptDecrypt(
                                                            std::vector<uint8_t>{'n', 'o', 't', ' ', 'j', 's'}, questionKey));
    Engine::Reachability::SetForcedOffline(true);
    Engine::Settings::Instance().Set("StorageHost", "storage.example.com");
    testing::internal::CaptureStderr();
    dialog->Load(category, [this] { ++continued; });
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(continued, 0);
    EXPECT_TRUE(noNetwork->ActiveSelf());
}

// A category whose archive ships with the game installs from it without a
// network; a newer version the list names (seen at an earlier start-up) is
// set back to the installed one, so a later start-up fetches it again.
TEST_F(DownloadCategoryDialogTest, BuiltInArchiveInstallsOffline) {
    const CategoryData animals = Category(1, "animals", 5);
    WriteFile(AssetDownloadManager::LocalListPath(), CategoryListWriter::WriteLocal({animals}));
    downloads.ReadLocalCategoryJSON();
    Engine::Reachability::SetForcedOffline(true);
    dialog->Load(animals, [this] { ++continued; });
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(dialog->ActiveSelf());
    EXPECT_FALSE(noNetwork->ActiveSelf());
    EXPECT_TRUE(AssetDownloadManager::IsDownloaded(animals));
    AssetDownloadManager reread;
    reread.ReadLocalCategoryJSON();
    ASSERT_NE(reread.CategoryByIndex(1), nullptr);
    EXPECT_EQ(reread.CategoryByIndex(1)->Version, 1);
}

// Without a storage host the content cannot be had: the dialog says so (no
// "no network" on a machine that is online) and the play never starts.
TEST_F(DownloadCategoryDialogTest, NoStorageHostSaysTheContentIsNotAvailable) {
    dialog->Load(category, [this] { ++continued; });
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_TRUE(dialog->ActiveSelf());
    EXPECT_FALSE(noNetwork->ActiveSelf());
    EXPECT_EQ(dialog->TitleText->GetText(), "Not Available");
    EXPECT_NE(dialog->StatusText->GetText().find("are not available yet"), std::string::npos);
    EXPECT_TRUE(dialog->OkButton->ActiveSelf());
    EXPECT_FALSE(dialog->CounterText->ActiveSelf());
    dialog->OkButton->Click();
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FALSE(dialog->ActiveSelf());
    EXPECT_EQ(continued, 0);
}

#if defined(QUORVIX_TEST_HTTP_SERVER)

class DownloadCategoryDialogServer : public DownloadCategoryDialogTest {
protected:
    void SetUp() override {
        DownloadCategoryDialogTest::SetUp();
        ASSERT_TRUE(server.Start());
        Engine::Settings::Instance().Set("StorageHost", server.Base());
    }
    AssetDownloadTestServer server{Token()};
};

// The counter starts at 0% and reaches 100% only once the archive is
// unpacked; then the dialog closes and the play goes on.
TEST_F(DownloadCategoryDialogServer, CounterNeverShowsHundredBeforeTheArchiveIsUnpacked) {
    std::vector<std::string> ids;
    for (int i = 0; i < 400; ++i) ids.push_back("big-" + std::to_string(i));
    server.SetArchive("1/zoology", CategoryArchive("zoology", ids));
    server.Trickle("1/zoology");
    dialog->Load(category, [this] { ++continued; });
    ASSERT_TRUE(dialog->ActiveSelf());
    EXPECT_EQ(dialog->CounterText->GetText(), "0%");

    std::vector<std::string> counters{dialog->CounterText->GetText()};
    bool hundredBeforeUnpacked = false;
    ASSERT_TRUE(FramesUntil([&] {
        const std::string& text = dialog->CounterText->GetText();
        if (text != counters.back()) counters.push_back(text);
        if (text == "100%" && !fs::exists(CategoryFolder("zoology") / "level.json")) hundredBeforeUnpacked = true;
        return continued > 0;
    }));
    EXPECT_FALSE(hundredBeforeUnpacked);
    // 0%, then the share received on the way, then 100%: never backwards.
    ASSERT_GE(counters.size(), 3u) << testing::PrintToString(counters);
    EXPECT_EQ(counters.front(), "0%");
    EXPECT_EQ(counters.back(), "100%");
    for (size_t i = 1; i < counters.size(); ++i) EXPECT_LT(std::stoi(counters[i - 1]), std::stoi(counters[i]));
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(AssetDownloadManager::IsDownloaded(category));
    EXPECT_TRUE(FramesUntil([&] { return !dialog->ActiveSelf(); }, 120));
}

// A newer version on a reachable server replaces the built-in archive; the
// same version installs from the game's own archive without a request.
TEST_F(DownloadCategoryDialogServer, NewerServerVersionWinsOverTheBuiltInArchive) {
    server.SetArchive("1/animals", CategoryArchive("animals", {"srv-1", "srv-2", "srv-3", "srv-4", "srv-5"}));
    for (int version : {2, 1}) {
        SCOPED_TRACE(version);
        fs::remove_all(CategoryFolder("animals"));
        QuestionCache::Instance().Clear();
        const int before = server.CountOf("animals.zip");
        continued = 0;
        dialog->Load(Category(1, "animals", version), [this] { ++continued; });
        ASSERT_TRUE(FramesUntil([&] { return continued > 0; }));
        const auto questions = LevelManager::ReadJson(Category(1, "animals", version));
        ASSERT_TRUE(questions.has_value());
        EXPECT_EQ(questions->front().Id == "srv-1", version == 2);
        EXPECT_EQ(server.CountOf("animals.zip") - before, version == 2 ? 1 : 0);
        FramesUntil([&] { return !dialog->ActiveSelf(); }, 120);
    }
}

// After repeated failures the dialog offers to stop; stopping closes it,
// ends the download and never starts the play.
TEST_F(DownloadCategoryDialogServer, RepeatedFailuresOfferCancel) {
    server.FailNext("1/zoology", 1000, 500);
    testing::internal::CaptureStderr();
    dialog->Load(category, [this] { ++continued; });
    EXPECT_FALSE(dialog->CancelButton->ActiveSelf());
    ASSERT_TRUE(FramesUntil([&] { return dialog->CancelButton->ActiveSelf(); }));
    EXPECT_EQ(downloads.FailedAttempts(), 3);
    EXPECT_EQ(server.CountOf("zoology.zip"), 3);

    dialog->CancelButton->Click();
    const int requests = server.CountOf("zoology.zip");
    for (int i = 0; i < 60 * 40; ++i) Frame();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(server.CountOf("zoology.zip"), requests);
    EXPECT_FALSE(dialog->ActiveSelf());
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(downloads.Progress, -1.0f);
    EXPECT_EQ(downloads.State(), AssetDownloadManager::DownloadState::Cancelled);
    EXPECT_FALSE(fs::exists(AssetDownloadManager::DownloadFilePath()));
}

#endif
