#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/ProcessOutput.h"

namespace {
struct RunResult {
    int status;
    std::string output;
};

// Runs the game program headless with `arguments`; standard error is kept.
RunResult RunGame(const std::string& arguments, const std::string& environment = "") {
    const std::string command = environment + " SDL_AUDIODRIVER=dummy " + QUORVIX_BINARY_DIR "/quorvix " + arguments + " 2>&1";
    const ProcessOutput result = ProcessOutput::Run(command);
    return {result.ExitStatus, result.Output};
}

std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("quorvix-cli-" + std::to_string(::getpid()) + "-" + name);
}

std::string WriteScript(const std::string& name, const std::string& text) {
    const auto path = TempPath(name);
    std::ofstream(path) << text;
    return path.string();
}
}  // namespace

// Each kind of bad input ends with one message naming the thing and a
// non-zero status, never a crash or a hang.
TEST(CommandLine, BadInputGivesAClearMessageAndFailure) {
    const std::string data = "--data-dir " + TempPath("data").string();
    std::filesystem::create_directories(TempPath("blocker"));
    std::ofstream(TempPath("blocker") / "file") << "x";
    struct Case {
        std::string arguments;
        std::string environment;
        std::string mentions;
    } cases[] = {
        {"--bogus", "", "--bogus"},
        {"--seed", "", "--seed needs a value"},
        {"--now yesterday", "", "ISO-8601"},
        {data + " --headless --script " + TempPath("missing.qvs").string(), "", "missing.qvs"},
        {data + " --headless --script " + WriteScript("bad.qvs", "wait 1\nfly away\n"), "", "bad.qvs:2"},
        {"--headless --data-dir " + (TempPath("blocker") / "file" / "sub").string(), "", "data folder"},
        {data + " --headless --exit-after 1", "QUORVIX_RESOURCES=" + TempPath("empty-resources").string(),
         "Fonts/Quicksand"},
    };
    std::filesystem::create_directories(TempPath("empty-resources") / "Data");
    for (const auto& c : cases) {
        const RunResult result = RunGame(c.arguments, c.environment);
        EXPECT_NE(result.status, 0) << c.arguments;
        EXPECT_NE(result.output.find(c.mentions), std::string::npos) << c.arguments << "\n" << result.output;
    }
}

// A script runs against the real game: the start-up, the play control, the
// menu and its home row.
TEST(CommandLine, StartUpScriptPasses) {
    const RunResult result = RunGame("--headless --offline --data-dir " + TempPath("script-data").string() +
                                     " --now 2026-12-23T08:00:00Z --script " QUORVIX_SOURCE_DIR "/tests/scripts/startup.qvs");
    EXPECT_EQ(result.status, 0) << result.output;
}

// A failed expectation names the script line, what was expected and what
// was found, and exits with status 1.
TEST(CommandLine, FailedExpectationNamesLineExpectedAndFound) {
    const std::string script = WriteScript("fail.qvs", "wait 4\nexpect-scene GameScene\n");
    const RunResult result =
        RunGame("--headless --offline --data-dir " + TempPath("fail-data").string() + " --script " + script);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("fail.qvs:2: expect-scene GameScene"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("expected: scene GameScene"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("found:    scene HomeScene"), std::string::npos) << result.output;
}

// A script taps only what a player's finger could: a control parked below
// the screen or covered by an open dialog fails the script, naming the node
// and what is in the way.
TEST(CommandLine, TapOnWhatAPlayerCannotReachFails) {
    const std::string toStage =
        "wait 4\ntap HomeScene/PlayButton\nwait 4\ntap LevelSelectScene/Tiles/0\nwait 4\n"
        "tap GameScene/AnswerOptions/0\nwait 2.5\n";
    struct Case {
        const char* name;
        std::string script;
        std::string failedLine;
        std::string found;
    } cases[] = {
        {"parked", toStage + "tap StageCompleteScene/NextQuestionButton\n",
         ":8: tap StageCompleteScene/NextQuestionButton", "is off screen"},
        {"parked-drag", toStage + "drag StageCompleteScene/NextQuestionButton 0 300\n",
         ":8: drag StageCompleteScene/NextQuestionButton", "is off screen"},
        {"covered", "wait 4\ntap TopBarPanel/MenuButton\nwait 1\ntap HomeScene/PlayButton\n",
         ":4: tap HomeScene/PlayButton", "covered at (0, -430) by Dialogs/MenuDialog/"},
    };
    for (const auto& c : cases) {
        const std::string script = WriteScript(std::string(c.name) + ".qvs", c.script);
        const RunResult result = RunGame("--headless --offline --now 2026-12-23T08:00:00Z --data-dir " +
                                         TempPath(std::string(c.name) + "-data").string() + " --script " + script);
        EXPECT_EQ(result.status, 1) << c.name << "\n" << result.output;
        EXPECT_NE(result.output.find(c.failedLine), std::string::npos) << c.name << "\n" << result.output;
        EXPECT_NE(result.output.find(c.found), std::string::npos) << c.name << "\n" << result.output;
    }
}
