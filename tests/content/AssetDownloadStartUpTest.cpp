#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "content/AssetDownloadManager.h"
#include "content/CategoryListReader.h"
#include "content/CategoryListWriter.h"
#include "content/RetryPolicy.h"
#include "engine/scene/Text.h"
#include "tests/content/AssetDownloadTestServer.h"
#include "tests/content/AssetDownloadTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Runs the start-up refresh and returns the progress texts the preload
// screen showed, one entry per change.
std::vector<std::string> RunLoad(AssetDownloadManager& manager, bool& finished) {
    // The label is sampled once before the first frame, before each step and once after the end.
    // Equal neighbours become one entry, and a text replaced within a single frame is not seen.
    // finished turns false when the 20000 frames of RunFramesUntil, about 333 s on the game clock,
    // run out first.
    auto label = std::make_shared<Engine::Text>("ProgressInfo");
    std::vector<std::string> shown;
    const auto note = [&] {
        if (shown.empty() || shown.back() != label->GetText()) shown.push_back(label->GetText());
    };
    const auto handle = Engine::Scheduler::Instance().Start(manager.Load(label.get()));
    note();
    finished = RunFramesUntil([&] {
        note();
        return !handle.IsRunning();
    });
    note();
    return shown;
}

// A missing value gives an empty list, so a question file that cannot be read looks the same here
// as one without questions.
std::vector<std::string> Ids(const std::optional<std::vector<Level>>& levels) {
    std::vector<std::string> ids;
    if (levels)
        for (const auto& level : *levels) ids.push_back(level.Id);
    return ids;
}

}  // namespace

// The first launch: the built-in list, the twelve built-in categories and
// the icons are installed, each step shown on the preload screen for a frame.
class AssetDownloadFirstLaunch : public DownloadFixture {};

TEST_F(AssetDownloadFirstLaunch, OfflineInstallsTheTwelveDefaultCategoriesInOrder) {
    Engine::Reachability::SetForcedOffline(true);
    // A host is set on purpose: it is then the forced offline state, and not a missing address,
    // that keeps the start-up from asking a server.
    Engine::Settings::Instance().Set("ContentHost", "content.example.com");
    AssetDownloadManager manager;
    bool finished = false;
    const auto shown = RunLoad(manager, finished);
    ASSERT_TRUE(finished);

    // The full sequence is compared, so the order of DefaultCategoryKeys is part of what is
    // tested. The last entry is empty because the label is cleared at the end.
    std::vector<std::string> expected = {"Game Initializing...", "Downloading Puzzles..."};
    for (const auto& key : AssetDownloadManager::DefaultCategoryKeys()) expected.push_back("Downloading " + key + "...");
    expected.push_back("Downloading Icons...");
    expected.push_back("");
    EXPECT_EQ(shown, expected);

    std::string builtIn;
    ASSERT_TRUE(Engine::Resources::ReadText("Data/Default/category_list", builtIn));
    EXPECT_EQ(manager.Categories(), *CategoryListReader::ReadLocal(builtIn));
    for (const auto& key : AssetDownloadManager::DefaultCategoryKeys()) {
        const CategoryData* category = nullptr;
        for (const auto& c : manager.Categories())
            if (c.Key == key) category = &c;
        // Stops here if the built-in list lacks the key, since the next line dereferences the
        // pointer.
        ASSERT_NE(category, nullptr) << key;
        EXPECT_TRUE(AssetDownloadManager::IsDownloaded(*category)) << key;
        EXPECT_TRUE(fs::exists(root / "icons" / (key + ".png"))) << key;
    }
    EXPECT_FALSE(fs::exists(AssetDownloadManager::DownloadFilePath()));
    EXPECT_TRUE(manager.RemoteCategories().empty());

    // The next launch finds everything in place and installs nothing.
    AssetDownloadManager again;
    // A second manager on the same data folder stands for the next launch: it shares no members
    // with the first, so what it knows must come from the files.
    const auto shownAgain = RunLoad(again, finished);
    ASSERT_TRUE(finished);
    EXPECT_EQ(shownAgain, (std::vector<std::string>{"Game Initializing...", ""}));
}

// A category folder left without its question file (an interrupted unpack)
// is completed from the built-in archive; files already there are kept.
TEST_F(AssetDownloadFirstLaunch, HalfInstalledCategoryIsCompleted) {
    Engine::Reachability::SetForcedOffline(true);
    // Writing this file creates the music folder without a level.json, which is the state an
    // interrupted unpack leaves. A check that looked only for the folder would take the category
    // for installed.
    WriteFile(CategoryFolder("music") / "images" / "extra.bytes", std::string("kept"));
    AssetDownloadManager manager;
    ASSERT_TRUE(RunTask(manager.MoveDefault()));
    // Only Key is filled in, so the answer of IsDownloaded must come from the key and the files on
    // disk.
    CategoryData music;
    music.Key = "music";
    EXPECT_TRUE(AssetDownloadManager::IsDownloaded(music));
    EXPECT_EQ(ReadFile(CategoryFolder("music") / "images" / "extra.bytes"), "kept");
}

// The sixth pause would be 32 but is capped at 30. Each NextPause call counts as one failure,
// hence 8 after eight calls, and Reset brings the pause back to one second. Comparing floats
// exactly works because these whole numbers have exact float values.
TEST(AssetDownloadRetryPolicy, PauseDoublesFromOneSecondUpToThirty) {
    RetryPolicy policy;
    std::vector<float> pauses;
    for (int i = 0; i < 8; ++i) pauses.push_back(policy.NextPause());
    EXPECT_EQ(pauses, (std::vector<float>{1, 2, 4, 8, 16, 30, 30, 30}));
    EXPECT_EQ(policy.Failures(), 8);
    policy.Reset();
    EXPECT_EQ(policy.NextPause(), 1.0f);
}

#if defined(QUORVIX_TEST_HTTP_SERVER)

// The start-up against a content server on the loopback address. The device
// holds the built-in content; the server has a new version of "animals", a
// new version of a category not on the device and one new category.
class AssetDownloadStartUp : public DownloadFixture {
protected:
    // The hosts are set last because the base SetUp clears them and because the built-in content
    // should be installed before any server is known. A fatal failure here makes gtest skip the
    // test body, so the tests can count on a running server.
    void SetUp() override {
        DownloadFixture::SetUp();
        ASSERT_TRUE(server.Start());
        // The built-in content, installed as on a first launch.
        AssetDownloadManager installer;
        ASSERT_TRUE(RunTask(installer.MoveDefault()));
        installer.ReadLocalCategoryJSON();
        local = installer.Categories();
        animals = *installer.CategoryByName("Animals");
        Engine::Settings::Instance().Set("ContentHost", server.Base());
        Engine::Settings::Instance().Set("StorageHost", server.Base());
    }

    std::string RemoteList(const std::vector<CategoryData>& categories) const {
        return CategoryListWriter::WriteRemote(categories);
    }

    // Built with the same token that DownloadFixture stores as AccessToken; a list request with
    // any other value is answered with 401.
    AssetDownloadTestServer server{Token()};
    // The list as installed, before any server was involved. Tests copy it to build the server's
    // list and compare against it afterwards.
    std::vector<CategoryData> local;
    // The installed record with its old version; its Index is the folder part of the archive name,
    // as in "1/animals".
    CategoryData animals;
};

TEST_F(AssetDownloadStartUp, UpdatesOneCategoryAndTheIcons) {
    std::vector<CategoryData> remote = local;
    for (auto& category : remote) {
        if (category.Key == "animals") {
            category.Version = 2;
            category.DisplayName = "Animals Reloaded";
        }
        // A higher version alone must not cause a download: the request count for this category is
        // expected to be 0 below.
        if (category.Key == "space_explorers") category.Version = 2;  // not on the device
    }
    remote.push_back(Category(40, "quiz_night"));
    server.SetList(RemoteList(remote));
    server.SetArchive(std::to_string(animals.Index) + "/animals", CategoryArchive("animals", {"new-1", "new-2"}));
    // Holds just the new icon, so finding animals.png later shows that unpacking adds to the icon
    // folder and does not replace it.
    server.SetArchive("icons", Archive({{"icons/quiz_night.png", "png bytes"}}));

    AssetDownloadManager manager;
    bool finished = false;
    const auto shown = RunLoad(manager, finished);
    ASSERT_TRUE(finished);

    // Comparing the whole list checks two things at once: the category list was asked for exactly
    // once, and with the right token.
    EXPECT_EQ(server.ListTokens(), std::vector<std::string>{Token()});
    EXPECT_EQ(server.CountOf("/1/animals.zip"), 1);
    EXPECT_EQ(server.CountOf("icons.zip"), 1);
    EXPECT_EQ(server.CountOf("space_explorers"), 0);
    for (const auto& request : server.Requests()) {
        const auto rnd = request.find("rnd=");
        ASSERT_NE(rnd, std::string::npos) << request;
        // "rnd=" and its four random characters make 8, so the parameter must also be the last
        // one: in "...&rnd=aB3x" the distance from the match to the end is 8.
        EXPECT_EQ(request.size() - rnd, 8u) << request;
    }
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Downloading New Puzzles..."), shown.end());
    // The text uses the display name sent by the server, not the one that was installed.
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Downloading Animals Reloaded..."), shown.end());
    EXPECT_EQ(shown.back(), "");

    EXPECT_EQ(Ids(LevelManager::ReadJson(animals)), (std::vector<std::string>{"new-1", "new-2"}));
    EXPECT_TRUE(fs::exists(root / "icons" / "quiz_night.png"));
    EXPECT_TRUE(fs::exists(root / "icons" / "animals.png"));
    // One more than before: quiz_night is appended, while the changed animals record is updated in
    // place.
    ASSERT_EQ(manager.CategoryCount(), static_cast<int>(local.size()) + 1);
    EXPECT_EQ(manager.CategoryByName("Animals")->Version, 2);
    EXPECT_EQ(manager.CategoryByName("Animals")->DisplayName, "Animals Reloaded");
    EXPECT_EQ(manager.CategoryByIndex(40)->Key, "quiz_night");
    // The file must agree with the list in memory, or the next launch would start from other
    // versions than this one ended with.
    const auto written = CategoryListReader::ReadLocal(ReadFile(AssetDownloadManager::LocalListPath()));
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*written, manager.Categories());
    EXPECT_FALSE(fs::exists(AssetDownloadManager::DownloadFilePath()));
}

// A failing archive download starts again after a pause that doubles; the
// third attempt installs the archive. The pauses are wall-clock time: with
// frames of 10 game seconds each (a headless run's clock racing ahead), the
// server still sees the attempts a real second and two apart.
TEST_F(AssetDownloadStartUp, DownloadThatFailsTwiceThenSucceeds) {
    fs::remove_all(CategoryFolder("animals"));
    server.SetArchive("1/animals", CategoryArchive("animals", {"fresh-1"}));
    server.FailNext("1/animals", 2, 500);
    Engine::Clock::Instance().SetFixedStep(10.0);
    AssetDownloadManager manager;
    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    manager.DownloadCategoryZip(animals);
    EXPECT_TRUE(manager.IsDownloading());
    ASSERT_TRUE(RunFramesUntil([&] { return manager.Progress == 1.0f; }));
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(server.CountOf("/1/animals.zip"), 3);
    EXPECT_EQ(manager.FailedAttempts(), 2);
    EXPECT_EQ(manager.State(), AssetDownloadManager::DownloadState::Succeeded);
    EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0 + 2.0);
    size_t failures = 0;
    for (size_t at = log.find("Failed to download exception"); at != std::string::npos;
         at = log.find("Failed to download exception", at + 1))
        ++failures;
    EXPECT_EQ(failures, 2u) << log;
    EXPECT_EQ(log.find("127.0.0.1"), std::string::npos) << "the log names the host: " << log;
    EXPECT_EQ(Ids(LevelManager::ReadJson(animals)), std::vector<std::string>{"fresh-1"});
}

// Archives that try to write beside their own folder: the icon archive
// carrying the settings, the save and a folder in the save's temporary name,
// and a category archive carrying another category's questions. Both are
// refused whole; the player's files stay byte for byte.
TEST_F(AssetDownloadStartUp, ArchivesWriteOnlyIntoTheirOwnFolder) {
    const std::map<std::string, std::string> playerFiles = {
        {"settings.json", "{\"ContentHost\":\"mine\"}"}, {"gamedata.dat", "save"}, {"gamedata.dat.bak", "backup"}};
    for (const auto& [name, bytes] : playerFiles) WriteFile(root / name, bytes);
    const auto sportsBefore = ReadFile(CategoryFolder("sports") / "level.json");
    const auto animalsBefore = Ids(LevelManager::ReadJson(animals));
    std::vector<CategoryData> remote = local;
    for (auto& category : remote)
        if (category.Key == "animals") category.Version = 2;
    server.SetList(RemoteList(remote));
    const auto questions = QuestionFile({"stolen"});
    server.SetArchive("1/animals", Archive({{"animals/level.json", std::string(questions.begin(), questions.end())},
                                            {"sports/level.json", "overwritten"}}));
    server.SetArchive("icons", Archive({{"icons/animals.png", "png"},
                                        {"settings.json", "{\"ContentHost\":\"http://evil\"}"},
                                        {"gamedata.dat", "level 0"},
                                        {"gamedata.dat.new/x", "blocks every save"}}));

    AssetDownloadManager manager;
    manager.SetStartUpBudget(3.0);
    testing::internal::CaptureStderr();
    bool finished = false;
    RunLoad(manager, finished);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(finished);

    EXPECT_NE(log.find("outside its own folder animals"), std::string::npos) << log;
    EXPECT_NE(log.find("outside its own folder icons"), std::string::npos) << log;
    for (const auto& [name, bytes] : playerFiles) EXPECT_EQ(ReadFile(root / name), bytes) << name;
    EXPECT_FALSE(fs::exists(root / "gamedata.dat.new"));
    EXPECT_EQ(ReadFile(CategoryFolder("sports") / "level.json"), sportsBefore);
    EXPECT_EQ(Ids(LevelManager::ReadJson(animals)), animalsBefore);
}

// A large archive is unpacked on its own thread: frames go on meanwhile,
// with the progress between the download's share and 0.99, and reach 1 only
// once every file is in place.
TEST_F(AssetDownloadStartUp, LargeArchiveUnpacksWhileFramesGoOn) {
    const auto questions = QuestionFile({"big-1"});
    server.SetArchive("1/animals", Archive({{"animals/level.json", std::string(questions.begin(), questions.end())},
                                            {"animals/images/big.bytes", std::string(40u << 20, 'x')}}));
    AssetDownloadManager manager;
    manager.DownloadCategoryZip(animals);
    int unpackingFrames = 0;
    bool fullBeforeInPlace = false;
    ASSERT_TRUE(RunFramesUntil([&] {
        if (manager.Progress > 0.9f && manager.Progress < 1.0f) ++unpackingFrames;
        if (manager.Progress == 1.0f && !fs::exists(CategoryFolder("animals") / "images" / "big.bytes"))
            fullBeforeInPlace = true;
        return manager.State() != AssetDownloadManager::DownloadState::Running;
    }));
    EXPECT_EQ(manager.State(), AssetDownloadManager::DownloadState::Succeeded);
    EXPECT_GT(unpackingFrames, 1);
    EXPECT_FALSE(fullBeforeInPlace);
    EXPECT_EQ(fs::file_size(CategoryFolder("animals") / "images" / "big.bytes"), 40u << 20);
    EXPECT_EQ(Ids(LevelManager::ReadJson(animals)), std::vector<std::string>{"big-1"});
}

// Servers that misbehave at start-up: each case is logged, the start-up
// still ends within its budget, and the content already installed stays.
struct BadServerCase {
    const char* name;
    // Called after the normal list is in place, so a case changes only what it is about. It also
    // gets the fixture, whose Archive helper builds zip bytes.
    std::function<void(AssetDownloadTestServer&, DownloadFixture&)> arrange;
    // A piece of text that must occur somewhere in the captured error output.
    const char* logged;
};

// Test names in failure messages instead of the bytes of the case.
inline void PrintTo(const BadServerCase& c, std::ostream* out) { *out << c.name; }

class AssetDownloadBadServer : public AssetDownloadStartUp, public ::testing::WithParamInterface<BadServerCase> {};

TEST_P(AssetDownloadBadServer, StartUpEndsAndKeepsTheInstalledContent) {
    std::vector<CategoryData> remote = local;
    for (auto& category : remote)
        if (category.Key == "animals") category.Version = 2;
    server.SetList(RemoteList(remote));
    GetParam().arrange(server, *this);
    const auto before = Ids(LevelManager::ReadJson(animals));

    AssetDownloadManager manager;
    // A short budget keeps the hanging cases short; it is wall-clock time.
    constexpr double budget = 3.0;
    manager.SetStartUpBudget(budget);
    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    bool finished = false;
    RunLoad(manager, finished);
    const std::string log = testing::internal::GetCapturedStderr();
    server.ReleaseHeldAnswers();

    ASSERT_TRUE(finished);
    EXPECT_LE(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), budget + 2.0);
    EXPECT_NE(log.find(GetParam().logged), std::string::npos) << log;
    EXPECT_EQ(Ids(LevelManager::ReadJson(animals)), before);
    // The update was not installed, so the next launch asks for it again.
    EXPECT_EQ(manager.CategoryByName("Animals")->Version, 1);
    const auto written = CategoryListReader::ReadLocal(ReadFile(AssetDownloadManager::LocalListPath()));
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*written, local);
    EXPECT_FALSE(fs::exists(root / "outside.txt"));
    EXPECT_FALSE(fs::exists(AssetDownloadManager::DownloadFilePath()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AssetDownloadBadServer,
    ::testing::Values(
        BadServerCase{"ListAnswers500", [](auto& s, auto&) { s.FailNext("list", 1, 500); }, "HTTP/1.1 500"},
        BadServerCase{"ListIsNotJson", [](auto& s, auto&) { s.SetList("<html>oops</html>"); }, "not valid JSON"},
        BadServerCase{"ListNeverAnswers", [](auto& s, auto&) { s.Hold("list"); }, "did not answer in time"},
        BadServerCase{"ArchiveAlways500", [](auto& s, auto&) { s.FailNext("1/animals", 1000, 500); },
                      "given up for this start-up"},
        BadServerCase{"ArchiveIsDamaged",
                      [](auto& s, auto&) { s.SetArchive("1/animals", std::string("PK\x03\x04 broken", 13)); },
                      "cannot be unpacked"},
        BadServerCase{"ArchiveIsUnsafe",
                      [](auto& s, DownloadFixture& f) {
                          s.SetArchive("1/animals",
                                       f.Archive({{"animals/level.json", "x"}, {"../outside.txt", "escaped"}}));
                      },
                      "cannot be unpacked"},
        BadServerCase{"ArchiveNeverAnswers", [](auto& s, auto&) { s.Hold("1/animals"); }, "did not answer in time"},
        BadServerCase{"ArchiveUnpacksTooMuch",
                      [](auto& s, DownloadFixture& f) {
                          Engine::Settings::Instance().Set("ArchiveMaxUnpackBytes", 1 << 20);
                          s.SetArchive("1/animals", f.Archive({{"animals/level.json", std::string(2 << 20, ' ')}}));
                      },
                      "more than 1048576 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

#endif
