/*
 * Follows the category list through AssetDownloadManager: the local file and the server's JSON are
 * read first, VarifyCategories sorts their differences into updated and added records, and
 * UpdateLocalCategoryJSON merges those into memory and the local file. The comparison works on
 * what both reads left in the manager, so the reads have to come before it. Further tests cover
 * oversized and unreadable lists, the random text of RandomAlpha, and the addresses that
 * ContentEndpoints builds from the host settings.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/AssetDownloadManager.h"
#include "content/CategoryListReader.h"
#include "content/CategoryListWriter.h"
#include "content/ContentEndpoints.h"
#include "tests/content/AssetDownloadTestSupport.h"

namespace {

// One comparison of a remote record with the local list of one category
// (Index 4, Version 2, Name "Movies", Key "movies").
struct ListCase {
    // Doubles as the suffix of the generated test name, so it has to be unique and made of
    // letters, digits or underscores.
    const char* name;
    CategoryData remote;
    // At most one of the two flags is true: a record either changes a known category or adds a new
    // one.
    bool updated;
    bool added;
};

// Test names in failure messages instead of the bytes of the case.
inline void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

// The starting record. Its Key, UnlockLevel and date differ from those With sets, so a merge that
// copies too many fields or too few shows up in the comparison.
CategoryData Local() {
    CategoryData local;
    local.Index = 4;
    local.Name = "Movies";
    local.Key = "movies";
    local.DisplayName = "Movies";
    local.UnlockLevel = 3;
    local.SpecificDateRun = "";
    local.Version = 2;
    return local;
}

CategoryData With(int index, int version, const std::string& name) {
    CategoryData remote;
    remote.Index = index;
    remote.Version = version;
    remote.Name = name;
    remote.Key = "films";
    remote.DisplayName = "Films & TV";
    remote.SpecificDateRun = "03/01/2025";
    remote.UnlockLevel = 9;
    return remote;
}

// Records are matched by Index alone and replaced only by a higher Version. With index 4, version
// 3 is an update even though Name and Key differ, while versions 2 and 1 are ignored although
// their other fields differ too. Index 30 has no local partner, so its version does not matter.
std::vector<ListCase> Cases() {
    return {
        {"SameVersionChangesNothing", With(4, 2, "Movies"), false, false},
        {"LowerVersionChangesNothing", With(4, 1, "Movies"), false, false},
        {"HigherVersionWithAnotherName", With(4, 3, "Films"), true, false},
        {"UnknownIndexIsNew", With(30, 1, "Films"), false, true},
    };
}

}  // namespace

// The comparison of the server's list with the local one, and the merge that
// follows it: an update copies only DisplayName, SpecificDateRun and Version;
// a new record is appended; the local file is rewritten only when something
// changed.
class AssetDownloadList : public DownloadFixture, public ::testing::WithParamInterface<ListCase> {};

TEST_P(AssetDownloadList, ComparesAndMerges) {
    const ListCase& c = GetParam();
    // A hand-written local file: rewriting it would change its bytes.
    const std::string localText = CategoryListWriter::WriteLocal({Local()}, true);
    // The file has to be in place before the manager reads it, or the comparison would not start
    // from the single record of Local.
    WriteFile(AssetDownloadManager::LocalListPath(), localText);
    AssetDownloadManager manager;
    manager.ReadLocalCategoryJSON();
    manager.ReadRemoteCategoryJSON(CategoryListWriter::WriteRemote({c.remote}));

    std::vector<CategoryData> updated, added;
    manager.VarifyCategories(updated, added);
    EXPECT_EQ(updated.size(), c.updated ? 1u : 0u);
    EXPECT_EQ(added.size(), c.added ? 1u : 0u);

    ASSERT_TRUE(RunTask(manager.UpdateLocalCategoryJSON(updated, added)));
    // The expected record starts as the local one, so Name, Key and UnlockLevel must survive an
    // update: version 3 arrives as "Films" with level 9, and the result is still "Movies" with
    // level 3.
    CategoryData expected = Local();
    if (c.updated) {
        expected.DisplayName = c.remote.DisplayName;
        expected.SpecificDateRun = c.remote.SpecificDateRun;
        expected.Version = c.remote.Version;
    }
    std::vector<CategoryData> expectedList{expected};
    // The whole remote record is expected here, after the existing one; the vector comparison
    // checks the order as well.
    if (c.added) expectedList.push_back(c.remote);
    EXPECT_EQ(manager.Categories(), expectedList);

    const std::string written = ReadFile(AssetDownloadManager::LocalListPath());
    if (!c.updated && !c.added) {
        EXPECT_EQ(written, localText);
    } else {
        // After a rewrite the content is compared through the reader, not byte by byte, so the
        // layout of the file is free to differ.
        const auto reread = CategoryListReader::ReadLocal(written);
        ASSERT_TRUE(reread.has_value());
        EXPECT_EQ(*reread, expectedList);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AssetDownloadList, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Lists that cannot be read.
class AssetDownloadBadList : public DownloadFixture {};

// A server list far longer than any real one: only the first categories up
// to the cap are taken (logged with the cap), and the local list grows by
// new ones only up to the cap, however many launches bring more.
TEST_F(AssetDownloadBadList, HugeServerListIsCappedAndTheLocalListStaysWithinTheCap) {
    constexpr int cap = int(AssetDownloadManager::CategoryListMaxEntries);
    AssetDownloadManager manager;
    ASSERT_TRUE(RunTask(manager.MoveDefault()));
    manager.ReadLocalCategoryJSON();
    // The size before any server list arrives; it decides how many new records still fit under the
    // cap.
    const int builtIn = manager.CategoryCount();
    for (int launch = 0; launch < 2; ++launch) {
        std::vector<CategoryData> remote;
        // Each launch brings its own range of indexes, from 1000 and then from 11000, with cap +
        // 500 records each. The ranges must not overlap, or the second launch would meet known
        // categories instead of new ones.
        for (int i = 0; i < cap + 500; ++i) remote.push_back(Category(1000 + launch * 10000 + i, "k" + std::to_string(i)));
        testing::internal::CaptureStderr();
        manager.ReadRemoteCategoryJSON(CategoryListWriter::WriteRemote(remote));
        std::vector<CategoryData> updated, added;
        manager.VarifyCategories(updated, added);
        ASSERT_TRUE(RunTask(manager.UpdateLocalCategoryJSON(updated, added)));
        const std::string log = testing::internal::GetCapturedStderr();
        // The number is spelled out in the text, so a change of CategoryListMaxEntries has to be
        // followed here.
        EXPECT_NE(log.find("only the first 2000"), std::string::npos) << log;
        EXPECT_EQ(manager.RemoteCategories().size(), size_t(cap));
        EXPECT_EQ(manager.RemoteCategories().back().Index, 1000 + launch * 10000 + cap - 1);
        EXPECT_EQ(manager.CategoryCount(), cap) << "launch " << launch;
        // The comparison reports every capped remote record as new, even when few or none fit. The
        // limit on the local list is applied later, in the merge, which logs what it left out.
        EXPECT_EQ(added.size(), size_t(cap));
        EXPECT_NE(log.find("left out"), std::string::npos) << log;
    }
    // A second manager reads the file from disk, which shows that the capped list was saved and
    // not just held in memory.
    AssetDownloadManager reread;
    reread.ReadLocalCategoryJSON();
    EXPECT_EQ(reread.CategoryCount(), cap);
    // New records are taken in server order until the list is full. With 40 built-in categories,
    // for example, 1960 would fit: index 2959 with key "k1959" is the last one kept, and 2960 is
    // not found.
    EXPECT_EQ(reread.CategoryByIndex(1000 + cap - builtIn - 1)->Key, "k" + std::to_string(cap - builtIn - 1));
    EXPECT_EQ(reread.CategoryByIndex(1000 + cap - builtIn), nullptr);
}

TEST_F(AssetDownloadBadList, RemoteListThatDoesNotParseIsEmpty) {
    AssetDownloadManager manager;
    testing::internal::CaptureStderr();
    manager.ReadRemoteCategoryJSON("<html>502 Bad Gateway</html>");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not valid JSON"), std::string::npos);
    EXPECT_TRUE(manager.RemoteCategories().empty());
    // Both lists start with a leftover record to show that VarifyCategories empties its outputs,
    // even when there is no remote list to compare.
    std::vector<CategoryData> updated{Local()}, added{Local()};
    manager.VarifyCategories(updated, added);
    EXPECT_TRUE(updated.empty());
    EXPECT_TRUE(added.empty());
}

// A damaged local list is kept aside and the built-in list takes its place,
// so the player still has every built-in category.
TEST_F(AssetDownloadBadList, DamagedLocalListFallsBackToTheBuiltInList) {
    // The text breaks off before its brackets close, so it cannot be parsed as JSON.
    WriteFile(AssetDownloadManager::LocalListPath(), std::string("{\"Items\":[{\"Index\":\"one\"}"));
    AssetDownloadManager manager;
    testing::internal::CaptureStderr();
    manager.ReadLocalCategoryJSON();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("local category list cannot be read"), std::string::npos);
    std::string builtIn;
    ASSERT_TRUE(Engine::Resources::ReadText("Data/Default/category_list", builtIn));
    EXPECT_EQ(manager.Categories(), *CategoryListReader::ReadLocal(builtIn));
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(root))
        if (entry.path().filename().string().starts_with("category_list.json.damaged-")) kept.push_back(ReadFile(entry.path()));
    // Exactly one copy is kept, with the damaged text unchanged.
    EXPECT_EQ(kept, std::vector<std::string>{"{\"Items\":[{\"Index\":\"one\"}"});
}

// The 2000 texts give 8000 characters over an alphabet of 62, about 129 of each if drawn evenly,
// so a missing character points to a wrong range and not to bad luck.
TEST(AssetDownloadRandomAlpha, FourCharactersFromTheAlphabetAndAllOfItInUse) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::set<char> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::string text = AssetDownloadManager::RandomAlpha();
        ASSERT_EQ(text.size(), 4u);
        for (char c : text) {
            ASSERT_NE(alphabet.find(c), std::string::npos) << text;
            seen.insert(c);
        }
    }
    EXPECT_EQ(seen.size(), alphabet.size());
}

// The addresses of the content: a bare host name is reached over HTTPS;
// plain HTTP only on the loopback machine; anything else is refused.
class AssetDownloadAddresses : public DownloadFixture {};

TEST_F(AssetDownloadAddresses, HostSettingsBecomeSafeBaseAddresses) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"content.example.com", "https://content.example.com"},
        {"https://cdn.example.com/", "https://cdn.example.com"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"http://localhost:9", "http://localhost:9"},
        {"http://content.example.com", std::nullopt},
        {"http://127.0.0.1.evil.example", std::nullopt},
        {"ftp://content.example.com", std::nullopt},
        {"content.example.com/../x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [setting, expected] : cases) EXPECT_EQ(ContentEndpoints::BaseUrl(setting), expected) << setting;
}

TEST_F(AssetDownloadAddresses, EndpointsFollowTheServerPaths) {
    Engine::Settings::Instance().Set("ContentHost", "content.example.com");
    Engine::Settings::Instance().Set("StorageHost", "storage.example.com");
    const auto list = ContentEndpoints::CategoryListUrl();
    const auto archive = ContentEndpoints::CategoryArchiveUrl(Category(7, "sports"));
    const auto icons = ContentEndpoints::IconArchiveUrl();
    ASSERT_TRUE(list && archive && icons);
    const std::string folder = "https://storage.example.com/quorvix-externaldata/qvx-static-assets/quorvix/";
    // The last four characters are random on each call, so they are cut off before comparing; the
    // cut has to match the length of RandomAlpha.
    EXPECT_EQ(list->substr(0, list->size() - 4),
              "https://content.example.com/api/assets/quorvix?app_folder=quorvix&rnd=");
    // The archive's path is built from the category's Index and Key, not its display name.
    EXPECT_EQ(archive->substr(0, archive->size() - 4), folder + "7/sports.zip?rnd=");
    EXPECT_EQ(icons->substr(0, icons->size() - 4), folder + "icons.zip?rnd=");
}

TEST_F(AssetDownloadAddresses, ErrorTextsNameNoHostOrToken) {
    Engine::Settings::Instance().Set("ContentHost", "https://content.example.com:8443");
    // The setting carries a scheme and a port while the message has the bare host name, so
    // redaction has to find the host by itself and not just the setting's full text.
    const std::string error = "Could not resolve host: content.example.com; token " + Token();
    const std::string redacted = ContentEndpoints::Redact(error);
    EXPECT_EQ(redacted.find("example.com"), std::string::npos) << redacted;
    EXPECT_EQ(redacted.find(Token()), std::string::npos) << redacted;
}
