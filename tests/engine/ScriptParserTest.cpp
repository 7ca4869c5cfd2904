/*
 * Turns script text into a list of commands and checks the typed fields of each, then feeds broken
 * lines one at a time and checks the failure message. Parse fills the caller's list and error
 * string and returns whether the whole text was accepted.
 */
#include <gtest/gtest.h>

#include "engine/script/ScriptCommand.h"

// Every command reads its arguments; comments and blank lines are skipped.
TEST(ScriptParser, ReadsEveryCommand) {
    const std::string source =
        "# a comment\n"
        "wait 1.5\n"
        "tap HomeScene/PlayButton   # trailing comment\n"
        "drag CategorySelectScene/List 0 -400\n"
        "expect-scene HomeScene\n"
        "expect-text HomeScene/EventExpireTimeLabel 1D 2H 3M\n"
        "expect-active HomeScene/EventButton false\n"
        "set-now 2026-12-24T00:00:00Z\n"
        "\n"
        "offline true\n"
        "screenshot out.png\n"
        "quit\n";
    std::vector<Engine::ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(Engine::ScriptParser::Parse(source, "s.qvs", commands, error)) << error;
    ASSERT_EQ(commands.size(), 10u);
    using Kind = Engine::ScriptCommand::Kind;
    EXPECT_EQ(commands[0].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(commands[0].seconds, 1.5);
    EXPECT_EQ(commands[1].path, "HomeScene/PlayButton");
    EXPECT_FLOAT_EQ(commands[2].dy, -400);
    // The text keeps its inner spaces: everything after the path belongs to it.
    EXPECT_EQ(commands[4].text, "1D 2H 3M");
    EXPECT_FALSE(commands[5].flag);
    EXPECT_EQ(commands[7].lineNumber, 10);
    EXPECT_TRUE(commands[7].flag);
    EXPECT_EQ(commands[9].kind, Kind::Quit);
}

// A line that does not parse names the file, the line number and the line.
TEST(ScriptParser, RejectsLinesThatDoNotParse) {
    const char* bad[] = {"wait", "wait soon", "tap", "drag X 1", "expect-active X maybe", "set-now tomorrow",
                         "offline perhaps", "quit now", "contrast now", "jump HomeScene"};
    for (const char* line : bad) {
        std::vector<Engine::ScriptCommand> commands;
        std::string error;
        EXPECT_FALSE(Engine::ScriptParser::Parse(std::string("wait 1\n") + line + "\n", "s.qvs", commands, error))
            << line;
        EXPECT_NE(error.find("s.qvs:2"), std::string::npos) << error;
        EXPECT_NE(error.find(line), std::string::npos) << error;
    }
}
