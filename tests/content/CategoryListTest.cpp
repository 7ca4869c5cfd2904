#include <gtest/gtest.h>

#include "content/CategoryListReader.h"
#include "content/CategoryListWriter.h"

namespace {

CategoryData FullCategory() {
    CategoryData category;
    category.Index = 12;
    category.Name = "AllThingsGreen";
    category.Key = "all_things_green";
    category.DisplayName = "All Things Green";
    category.AvailableLevel = 4;
    category.UnlockLevel = 9;
    category.PassReward = true;
    category.WeekEndEvent = true;
    category.ViewDisabled = true;
    category.Remote = true;
    category.SpecificDateRun = "03/01/2025";
    category.Repeat = true;
    category.Release = true;
    category.Version = 7;
    return category;
}

const std::vector<std::string> ListMembers = {
    "Index",  "Name",   "Key",    "DisplayName",     "AvailableLevel", "UnlockLevel", "PassReward",
    "WeekEndEvent", "ViewDisabled", "Remote", "SpecificDateRun", "Repeat", "Release", "Version"};

}  // namespace

// Missing members read as 0, empty text or false; present ones are kept, in
// list order; RemainingPuzzleCount is never read from a file.
TEST(CategoryListReader, LocalListReadsMissingMembersAsDefaults) {
    const auto list = CategoryListReader::ReadLocal(
        R"({"Items":[{"Index":3,"Key":"disney","Release":true,"RemainingPuzzleCount":55},)"
        R"({"Name":"Music","Key":"music","Version":2,"SpecificDateRun":"02/01/2025"}]})");
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 2u);
    CategoryData expectedFirst;
    expectedFirst.Index = 3;
    expectedFirst.Key = "disney";
    expectedFirst.Release = true;
    EXPECT_EQ((*list)[0], expectedFirst);
    CategoryData expectedSecond;
    expectedSecond.Name = "Music";
    expectedSecond.Key = "music";
    expectedSecond.Version = 2;
    expectedSecond.SpecificDateRun = "02/01/2025";
    EXPECT_EQ((*list)[1], expectedSecond);
}

TEST(CategoryListReader, RemoteListComesFromData) {
    const auto list = CategoryListReader::ReadRemote(
        R"({"status":"ok","data":[{"Index":5,"Name":"Movies","Key":"movies","Version":3}],"Items":[]})");
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0].Index, 5);
    EXPECT_EQ((*list)[0].Version, 3);
    EXPECT_FALSE((*list)[0].ViewDisabled);
}

// Written lists carry every field in declaration order and read back the same.
TEST(CategoryListWriter, LocalListKeepsDeclarationOrderAndRoundTrips) {
    CategoryData category = FullCategory();
    category.RemainingPuzzleCount = 200;
    const std::string text = CategoryListWriter::WriteLocal({category, CategoryData{}});
    const auto json = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (auto it = json["Items"][0].begin(); it != json["Items"][0].end(); ++it) keys.push_back(it.key());
    auto expectedKeys = ListMembers;
    expectedKeys.push_back("RemainingPuzzleCount");
    EXPECT_EQ(keys, expectedKeys);

    const auto back = CategoryListReader::ReadLocal(text);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 1u);  // the second, without a Key, is left out
    EXPECT_EQ((*back)[0], FullCategory());
}

TEST(CategoryListWriter, RemoteListHasOnlyTheListMembers) {
    const auto json = nlohmann::ordered_json::parse(CategoryListWriter::WriteRemote({FullCategory()}));
    std::vector<std::string> keys;
    for (auto it = json["data"][0].begin(); it != json["data"][0].end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, ListMembers);
    EXPECT_EQ(CategoryListReader::ReadRemote(json.dump())->at(0), FullCategory());
}

// A damaged list is refused whole, with a logged error, in either form.
TEST(CategoryListReader, DamagedListsGiveNoList) {
    const char* damagedItems[] = {
        "",                                              // empty text
        "{\"Items\":[{\"Index\":1,\"Key\":\"a\"}",       // cut short
        "[]",                                            // no wrapper object
        "{\"Items\":{}}",                                // not an array
        "{\"Items\":[5]}",                               // element not an object
        "{\"Items\":[{\"Index\":\"1\",\"Key\":\"a\"}]}", // number written as text
        "{\"Items\":[{\"Index\":4294967296,\"Key\":\"a\"}]}",  // beyond 32 bits
        "{\"Items\":[{\"Release\":1,\"Key\":\"a\"}]}",   // number for a flag
        "{\"Items\":[{\"Key\":[\"a\"]}]}",               // array for a text
    };
    for (const char* items : damagedItems) {
        SCOPED_TRACE(items);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(CategoryListReader::ReadLocal(items).has_value());
        EXPECT_NE(testing::internal::GetCapturedStderr(), "");

        std::string remote = items;
        if (const auto at = remote.find("\"Items\""); at != std::string::npos) remote.replace(at, 7, "\"data\"");
        testing::internal::CaptureStderr();
        EXPECT_FALSE(CategoryListReader::ReadRemote(remote).has_value());
        EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    }
}

// Key names folders on the device, so a Key that could reach outside the
// content folder drops that category (logged) and keeps the others.
TEST(CategoryListReader, LeavesOutCategoriesWhoseKeyIsNotAFileName) {
    testing::internal::CaptureStderr();
    const auto list = CategoryListReader::ReadRemote(
        R"({"data":[{"Index":1,"Key":"../../etc"},{"Index":2,"Key":"sports"},{"Index":3,"Key":".."},)"
        R"({"Index":4,"Key":"a\\b"},{"Index":5,"Key":""}]})");
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0].Key, "sports");
    EXPECT_NE(log.find("entry 1 is left out"), std::string::npos);
}
