/*
 * Runs the built quorvix-save program as a child process and judges it by its exit status and
 * printed text. Reading is checked against fixture saves, writing by a write followed by a show of
 * the same path, and refusals by a table of commands with the status and message expected for
 * each. Both output streams arrive merged, so the JSON checks also fail when a successful run
 * prints anything besides the record.
 */
#include <gtest/gtest.h>

#include "foundation/save/GameDataFields.h"
#include "tests/foundation/FixtureFiles.h"
#include "tests/support/ProcessOutput.h"

namespace {

// Runs the built quorvix-save with the given (already quoted) arguments.
ProcessOutput SaveTool(const std::string& arguments) {
    // Only the tool's own path is quoted here. The arguments go to the shell as they are, so
    // callers must pass paths through Q.
    std::string tool = std::string(QUORVIX_BINARY_DIR) + "/quorvix-save";
    return ProcessOutput::Run(ProcessOutput::Quote(tool) + " " + arguments + " 2>&1");
}

std::string Q(const std::filesystem::path& path) { return ProcessOutput::Quote(path.string()); }

class SaveToolTest : public ::testing::TestWithParam<std::string> {};

TEST_P(SaveToolTest, ShowPrintsFieldsInDeclarationOrder) {
    auto shown = SaveTool("show " + Q(SaveFixture(GetParam() + ".dat")));
    ASSERT_EQ(shown.ExitStatus, 0) << shown.Output;
    auto record = nlohmann::ordered_json::parse(shown.Output);
    // Plain nlohmann::json sorts its keys, so this compares names and values only; the order is
    // compared below from the ordered_json, which keeps the printed sequence.
    EXPECT_EQ(nlohmann::json(record), FixtureFields(GetParam()));
    std::vector<std::string> order;
    for (auto& [name, value] : record.items()) order.push_back(name);
    std::vector<std::string> declared;
    for (const GameDataField& field : GameDataFields()) declared.push_back(field.Name);
    EXPECT_EQ(order, declared);
}

INSTANTIATE_TEST_SUITE_P(SaveFiles, SaveToolTest, ::testing::Values("fresh", "midgame", "unusual"));

TEST(SaveToolWrite, WritesGivenFieldsOverFreshValues) {
    TempFolder folder;
    auto file = folder / "written.dat";
    // Gem's -3 must be taken as a value although it starts with a dash. The absent EventGameIds
    // must come back as null, unlike the ungiven CategoryIndexes, which stays an empty string.
    auto written = SaveTool("write " + Q(file) +
                            " --Level 12 --Gem -3 --PlayedGameIds 'q1,q2' --absent EventGameIds");
    ASSERT_EQ(written.ExitStatus, 0) << written.Output;
    auto shown = SaveTool("show " + Q(file));
    ASSERT_EQ(shown.ExitStatus, 0) << shown.Output;
    EXPECT_EQ(nlohmann::json::parse(shown.Output),
              nlohmann::json::parse(R"({"Level":12,"EventLevel":0,"BadgeIndex":0,"Coin":500,
                "Gem":-3,"HardMode":0,"PlayedGameIds":"q1,q2","EventGameIds":null,"TimeStamp":"",
                "CategoryIndexes":""})"));
}

TEST(SaveToolErrors, ForeignFilesAndBadArgumentsFailClearly) {
    TempFolder folder;
    auto foreign = folder / "notes.txt";
    WriteAll(foreign, "shopping list");
    struct Case {
        std::string arguments;
        int status;
        const char* message;
    };
    // Status 1 goes with a file that cannot be used, status 2 with arguments that cannot be
    // understood.
    const Case cases[] = {
        {"show " + Q(foreign), 1, "is not a Quorvix save file"},
        {"show " + Q(folder / "missing.dat"), 1, "does not exist"},
        {"write " + Q(foreign) + " --Level 1", 1, "left as it is"},
        {"write " + Q(folder / "x.dat") + " --Level 1.5", 2, "32-bit whole number"},
        {"write " + Q(folder / "x.dat") + " --Lives 3", 2, "no field named"},
        {"write " + Q(folder / "x.dat") + " --absent Coin", 2, "cannot be absent"},
        {"write " + Q(folder / "x.dat") + " --Level", 2, "expected --FIELD VALUE"},
        {"", 2, "usage"},
    };
    for (const Case& c : cases) {
        auto result = SaveTool(c.arguments);
        EXPECT_EQ(result.ExitStatus, c.status) << c.arguments << "\n" << result.Output;
        EXPECT_NE(result.Output.find(c.message), std::string::npos) << c.arguments << "\n" << result.Output;
    }
    EXPECT_EQ(ReadAll(foreign), "shopping list");
    // The four cases with bad arguments share this path, so one check shows that none of them
    // created a file.
    EXPECT_FALSE(std::filesystem::exists(folder / "x.dat"));
}

}  // namespace

namespace {

// A file far larger than any save (200 MB taking no disk space) is refused
// from its size, never read whole.
TEST(SaveToolShow, RefusesAFileFarLargerThanASave) {
    TempFolder folder;
    WriteAll(folder / "huge.dat", "");
    // resize_file needs an existing file, hence the empty write first; 200u << 20 is 209,715,200
    // bytes.
    std::filesystem::resize_file(folder / "huge.dat", 200u << 20);
    const auto shown = SaveTool("show " + Q(folder / "huge.dat"));
    EXPECT_EQ(shown.ExitStatus, 1) << shown.Output;
    EXPECT_NE(shown.Output.find("is too large"), std::string::npos) << shown.Output;
}

}  // namespace
