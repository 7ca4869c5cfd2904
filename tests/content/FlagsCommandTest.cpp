#include <gtest/gtest.h>

#include <chrono>

#include "content/QuestionFlags.h"
#include "tests/content/ToolProcess.h"
#include "tests/foundation/TempFolder.h"

namespace {
std::chrono::system_clock::time_point At(int64_t seconds) {
    return std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
}
}  // namespace

// `quorvix-content flags DIR` adds up a player's reports per question, most
// reported first, with the reasons, the latest time and the answers chosen.
TEST(FlagsCommand, SummarisesTheReportsPerQuestion) {
    TempFolder folder;
    QuestionFlags flags(folder / QuestionFlags::FileName);
    flags.Add("ani_0007", QuestionFlags::Reason::Unclear, "", At(1798272000));
    flags.Add("spo_0001", QuestionFlags::Reason::Wrong, "1966", At(1798272100));
    flags.Add("spo_0001", QuestionFlags::Reason::Outdated, "1966", At(1798272200));
    flags.Add("spo_0001", QuestionFlags::Reason::Wrong, "1970", At(1798272150));
    std::string output;
    ASSERT_EQ(ToolProcess::Run({"flags", folder.path.string()}, output), 0) << output;
    const std::string expected = "4 report(s) of 2 question(s) in " + (folder / QuestionFlags::FileName).string() +
                                 "\n"
                                 "spo_0001: wrong 2, outdated 1; last 2026-12-26T08:03:20Z; answers \"1966\" 2, \"1970\" 1\n"
                                 "ani_0007: unclear 1; last 2026-12-26T08:00:00Z; answers (none) 1\n";
    EXPECT_EQ(output, expected);
}

// No file is no reports; a damaged file is named, and left as it is.
TEST(FlagsCommand, NoFileAndDamagedFile) {
    TempFolder folder;
    std::string output;
    EXPECT_EQ(ToolProcess::Run({"flags", folder.path.string()}, output), 0) << output;
    EXPECT_NE(output.find("no reported questions"), std::string::npos) << output;
    std::ofstream(folder / QuestionFlags::FileName) << "[{\"id\":";
    EXPECT_EQ(ToolProcess::Run({"flags", folder.path.string()}, output), 1) << output;
    EXPECT_NE(output.find("is damaged"), std::string::npos) << output;
    EXPECT_EQ(ReadAll(folder / QuestionFlags::FileName), "[{\"id\":");
}
