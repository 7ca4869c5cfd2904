#include <gtest/gtest.h>

#include <string>

#include "content/QuestionFileParser.h"
#include "content/QuestionFileWriter.h"

namespace {

const std::string Base = R"("id":"q1","intensity":2,"type":"image","question":"Which bird?","image":["owl"],)"
                         R"("options":["Owl","Hawk","Crow","Wren"])";

// 140 characters of which 35 are two-byte letters: the limit counts
// characters, not bytes.
std::string LongestFact() {
    std::string fact;
    for (int i = 0; i < 35; ++i) fact += "é";
    return fact + std::string(105, 'a');
}

}  // namespace

// A question reads the same with or without a fact; a fact that cannot be
// shown whole (too long, not text, blank, on several lines) is dropped with a
// logged error and the question keeps everything else.
TEST(QuestionFact, ReadsTheSameWithOrWithoutAFact) {
    const auto plain = QuestionFileParser::Parse("[{" + Base + "}]");
    ASSERT_TRUE(plain && plain->size() == 1);
    struct Case {
        std::string member;  // the "fact" member as written
        std::string expectedFact;
        bool logged;
    } const cases[] = {
        {R"("fact":"Owls cannot move their eyes.")", "Owls cannot move their eyes.", false},
        {"\"fact\":\"" + LongestFact() + "\"", LongestFact(), false},
        {"\"fact\":\"" + LongestFact() + "a\"", "", true},
        {R"("fact":42)", "", true},
        {R"("fact":["Owls"])", "", true},
        {R"("fact":"   ")", "", true},
        {R"("fact":"Owls hunt.\nAt night.")", "", true},
        {R"("fact":null)", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        testing::internal::CaptureStderr();
        const auto levels = QuestionFileParser::Parse("[{" + Base + "," + c.member + "}]");
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(levels && levels->size() == 1) << "the question is kept";
        const Level& level = (*levels)[0];
        EXPECT_EQ(level.Fact, c.expectedFact);
        EXPECT_EQ(log.find("q1") != std::string::npos, c.logged) << log;
        const Level& without = (*plain)[0];
        EXPECT_EQ(level.Id, without.Id);
        EXPECT_EQ(level.Intensity, without.Intensity);
        EXPECT_EQ(level.Type, without.Type);
        EXPECT_EQ(level.Question, without.Question);
        EXPECT_EQ(level.Images, without.Images);
        EXPECT_EQ(level.Options, without.Options);
    }
}

// The writer adds "fact" only to questions that have one, so a file of
// questions without facts is written exactly as before; both read back.
TEST(QuestionFact, WrittenOnlyWhenPresentAndReadBack) {
    Level with;
    with.Id = "a";
    with.Options = {"1", "2", "3", "4"};
    with.Fact = "Ants never sleep in one go.";
    Level without = with;
    without.Id = "b";
    without.Fact.clear();
    const std::string text = QuestionFileWriter::Write({with, without});
    EXPECT_EQ(text.find("\"fact\""), text.rfind("\"fact\"")) << "one fact member only: " << text;
    EXPECT_EQ(QuestionFileWriter::Write({without}).find("fact"), std::string::npos);
    const auto back = QuestionFileParser::Parse(text);
    ASSERT_TRUE(back && back->size() == 2);
    EXPECT_EQ((*back)[0].Fact, with.Fact);
    EXPECT_EQ((*back)[1].Fact, "");
}
