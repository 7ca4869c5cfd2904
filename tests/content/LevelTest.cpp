#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/Level.h"
#include "content/QuestionFileParser.h"

namespace {
Level Sample() {
    Level level;
    level.Id = "q1";
    level.Options = {"Éclair", "Croissant", "Baguette", "Brioche"};
    return level;
}
}  // namespace

// The "type" text maps exactly: only "image" and "emoji" change the kind.
TEST(LevelType, MapsOnlyExactTypeTexts) {
    struct Case {
        const char* typeMember;  // the member as written in the file, empty = absent
        Level::DataType expected;
    };
    const Case cases[] = {
        {R"("type":"image",)", Level::DataType::IMAGE}, {R"("type":"emoji",)", Level::DataType::EMOJI},
        {R"("type":"text",)", Level::DataType::TEXT},   {R"("type":"Image",)", Level::DataType::TEXT},
        {R"("type":"EMOJI",)", Level::DataType::TEXT},  {R"("type":"image ",)", Level::DataType::TEXT},
        {R"("type":1,)", Level::DataType::TEXT},        {"", Level::DataType::TEXT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeMember);
        const std::string text =
            std::string(R"([{"id":"x",)") + c.typeMember + R"("options":["a","b","c","d"]}])";
        const auto levels = QuestionFileParser::Parse(text);
        ASSERT_TRUE(levels && levels->size() == 1);
        EXPECT_EQ((*levels)[0].Type, c.expected);
    }
}

TEST(LevelType, MissingMembersReadAsDefaults) {
    const auto levels = QuestionFileParser::Parse(R"([{"options":["a","b","c","d"]}])");
    ASSERT_TRUE(levels && levels->size() == 1);
    const Level& level = (*levels)[0];
    EXPECT_EQ(level.Id, "");
    EXPECT_EQ(level.Intensity, 0);
    EXPECT_EQ(level.Question, "");
    EXPECT_TRUE(level.Images.empty());
}

TEST(LevelAnswer, FirstOptionIsCorrectInAnyLetterCase) {
    const Level level = Sample();
    for (const char* answer : {"Éclair", "éclair", "ÉCLAIR", "eCLAIR"}) {
        SCOPED_TRACE(answer);
        // "eCLAIR" lacks the accent, so it is a different word.
        EXPECT_EQ(level.IsCorrectOption(answer), std::string(answer) != "eCLAIR");
    }
    for (size_t i = 1; i < 4; ++i) EXPECT_FALSE(level.IsCorrectOption(level.Options[i])) << level.Options[i];
}

// Every shuffle holds the same four options and leaves the question's own
// order alone; over many shuffles every one of the 24 orders turns up.
TEST(LevelAnswer, RandomOptionsShuffleTheSameFour) {
    const Level level = Sample();
    std::set<std::array<std::string, 4>> ordersSeen;
    auto sorted = level.Options;
    std::sort(sorted.begin(), sorted.end());
    for (int draw = 0; draw < 3000; ++draw) {
        auto shuffled = level.RandomOptions();
        ordersSeen.insert(shuffled);
        std::sort(shuffled.begin(), shuffled.end());
        ASSERT_EQ(shuffled, sorted);
    }
    EXPECT_EQ(level.Options, Sample().Options);
    EXPECT_EQ(ordersSeen.size(), 24u);
}
