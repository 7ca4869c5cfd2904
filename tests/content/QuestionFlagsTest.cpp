#include <gtest/gtest.h>

#include <chrono>

#include "content/QuestionFlags.h"
#include "tests/foundation/TempFolder.h"

namespace {

std::chrono::system_clock::time_point At(int64_t seconds) {
    return std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
}

// The names beside the flags file that start with its name.
std::vector<std::filesystem::path> Beside(const TempFolder& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        if (entry.path().filename().string().rfind(QuestionFlags::FileName, 0) == 0) found.push_back(entry.path());
    return found;
}

}  // namespace

// A report is saved at once with its id, reason, UTC time and answer, and a
// new store over the same file (the next run) reads every one back.
TEST(QuestionFlags, ReportsAreSavedAndReadByTheNextRun) {
    TempFolder folder;
    const auto path = folder / QuestionFlags::FileName;
    {
        QuestionFlags flags(path);
        EXPECT_TRUE(flags.FlaggedIds().empty());
        EXPECT_EQ(flags.SupportText(), "");
        ASSERT_TRUE(flags.Add("ani_0001", QuestionFlags::Reason::Wrong, "Tiger", At(1798272000)));
        ASSERT_TRUE(flags.Add("spo_0002", QuestionFlags::Reason::Outdated, "", At(1798272061)));
    }
    QuestionFlags next(path);
    ASSERT_EQ(next.Flags().size(), 2u);
    const auto& first = next.Flags()[0];
    EXPECT_EQ(first.id, "ani_0001");
    EXPECT_EQ(first.reason, QuestionFlags::Reason::Wrong);
    EXPECT_EQ(first.time, "2026-12-26T08:00:00Z");
    EXPECT_EQ(first.answer, "Tiger");
    EXPECT_EQ(next.Flags()[1].reason, QuestionFlags::Reason::Outdated);
    EXPECT_EQ(next.Flags()[1].time, "2026-12-26T08:01:01Z");
    EXPECT_TRUE(next.IsFlagged("spo_0002"));
    EXPECT_FALSE(next.IsFlagged("ani_0002"));
    EXPECT_EQ(next.SupportText(),
              "Reported questions:\n"
              "ani_0001 wrong 2026-12-26T08:00:00Z answer \"Tiger\"\n"
              "spo_0002 outdated 2026-12-26T08:01:01Z (no answer chosen)\n");
}

// A file that is not a list of reports is kept aside untouched under a new
// name and a new list is started; the next report is saved in it.
TEST(QuestionFlags, DamagedFileIsKeptAsideAndANewOneStarted) {
    const std::string cases[] = {
        "[{\"id\":\"a\",\"reason\":\"wrong\",\"time\":\"t\",\"answer\":\"x\"}",         // cut off
        "{\"id\":\"a\"}",                                                            // not a list
        "[{\"id\":\"a\",\"reason\":\"boring\",\"time\":\"t\",\"answer\":\"x\"}]",     // unknown reason
        "[{\"id\":\"\",\"reason\":\"wrong\",\"time\":\"t\",\"answer\":\"x\"}]",       // no id
        "[{\"id\":\"a\",\"reason\":\"wrong\",\"time\":\"t\"}]",                        // no answer member
        std::string("\0\xff\xfe garbage", 11),
    };
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged);
        TempFolder folder;
        const auto path = folder / QuestionFlags::FileName;
        std::ofstream(path, std::ios::binary) << damaged;
        QuestionFlags flags(path);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(flags.FlaggedIds().empty());
        EXPECT_NE(testing::internal::GetCapturedStderr().find("damaged"), std::string::npos);
        ASSERT_TRUE(flags.Add("q1", QuestionFlags::Reason::Unclear, "B", At(0)));

        const auto files = Beside(folder);
        ASSERT_EQ(files.size(), 2u);
        const auto aside = files[0] == path ? files[1] : files[0];
        EXPECT_NE(aside.filename().string().find(".damaged-"), std::string::npos) << aside;
        EXPECT_EQ(ReadAll(aside), damaged) << "the damaged file is kept as it was";
        QuestionFlags next(path);
        ASSERT_EQ(next.Flags().size(), 1u);
        EXPECT_EQ(next.Flags()[0].id, "q1");
    }
}

// Only the latest reports go into the support mail, which has little room.
TEST(QuestionFlags, SupportTextListsTheLatestTwenty) {
    TempFolder folder;
    QuestionFlags flags(folder / QuestionFlags::FileName);
    for (int i = 0; i < 25; ++i) flags.Add("q" + std::to_string(i), QuestionFlags::Reason::Wrong, "x", At(i));
    const std::string text = flags.SupportText();
    EXPECT_NE(text.find("(5 earlier reports not listed)"), std::string::npos) << text;
    EXPECT_EQ(text.find("q4 "), std::string::npos);
    EXPECT_NE(text.find("q5 "), std::string::npos);
    EXPECT_NE(text.find("q24 "), std::string::npos);
}
