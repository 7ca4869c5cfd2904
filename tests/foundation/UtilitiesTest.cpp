/*
 * Covers the small helpers: JSON lists wrapped in an object, shuffling, session ids and the
 * logging switch. Expected failures and log lines are read from captured stderr. The session id,
 * the preset and the log's verbosity are shared by the whole process, so the tests that change
 * them affect what runs later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "foundation/log/Debug.h"
#include "foundation/presets/GamePreset.h"
#include "foundation/session/Session.h"
#include "foundation/util/JsonHelper.h"
#include "foundation/util/Utills.h"

namespace {

struct Answer {
    std::string Text;
    int Points = 0;
};

// nlohmann finds this function and from_json by argument lookup, so they must stay in Answer's
// namespace. ordered_json keeps Text before Points, which the exact text comparison below relies
// on.
void to_json(nlohmann::ordered_json& json, const Answer& answer) {
    json = nlohmann::ordered_json{{"Text", answer.Text}, {"Points", answer.Points}};
}

void from_json(const nlohmann::ordered_json& json, Answer& answer) {
    // at() throws on a missing key and get_to on a wrong type. JsonHelper has to turn such a throw
    // into an empty result, as the malformed cases expect.
    json.at("Text").get_to(answer.Text);
    json.at("Points").get_to(answer.Points);
}

TEST(JsonHelper, WrapsArraysInItems) {
    EXPECT_EQ(JsonHelper::ToJson(std::vector<Answer>{}), R"({"Items":[]})");
    auto empty = JsonHelper::FromJson<Answer>(R"({"Items":[]})");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());

    std::vector<Answer> answers{{"Paris", 3}, {"Rome", 0}};
    std::string text = JsonHelper::ToJson(answers);
    EXPECT_EQ(text, R"({"Items":[{"Text":"Paris","Points":3},{"Text":"Rome","Points":0}]})");
    // The indented form is recognised by a line break and four spaces before the key.
    EXPECT_NE(JsonHelper::ToJson(answers, true).find("\n    \"Items\""), std::string::npos);
    auto read = JsonHelper::FromJson<Answer>(JsonHelper::ToJson(answers, true));
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0].Text, "Paris");
    EXPECT_EQ((*read)[1].Points, 0);
}

TEST(JsonHelper, MalformedTextIsLoggedAndGivesNothing) {
    // In turn: an unclosed object, a wrong wrapper name, a bare array, a points value of the wrong
    // type, and no text at all.
    for (const char* text : {R"({"Items":[{"Text":"Paris"})", R"({"Things":[]})", R"([1,2])",
                             R"({"Items":[{"Text":"Paris","Points":"three"}]})", ""}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(JsonHelper::FromJson<Answer>(text), std::nullopt) << text;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("error"), std::string::npos) << text;
    }
}

TEST(Utills, ShortSequencesStayUnchanged) {
    // Lengths zero and one are the edges of a shuffle, where there is nothing to swap. The vector,
    // the built-in array and std::array are each tried.
    std::vector<int> none, one{7};
    Utills::Randomize(none);
    Utills::Randomize(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{7});
    int single[1] = {4};
    Utills::Randomize(single);
    EXPECT_EQ(single[0], 4);
    std::array<int, 0> empty{};
    Utills::Randomize(empty);
}

// Both shuffles reach every order of three elements about equally often
// (an off-by-one pick would give only some orders).
TEST(Utills, BothFormsReachEveryOrder) {
    std::map<std::vector<int>, int> listOrders, arrayOrders;
    // With six orders, 6000 runs give about 1000 each. The limit of 800 lies nearly seven standard
    // deviations below that, so a fair shuffle practically never fails by chance.
    for (int run = 0; run < 6000; ++run) {
        std::vector<int> list{0, 1, 2};
        Utills::Randomize(list);
        ++listOrders[list];
        std::array<int, 3> items{0, 1, 2};
        Utills::Randomize(items);
        ++arrayOrders[{items.begin(), items.end()}];
    }
    for (auto* orders : {&listOrders, &arrayOrders}) {
        // An order that never came up has no entry in the map, so the count check below would miss
        // it. The size check catches it.
        EXPECT_EQ(orders->size(), 6u);
        for (auto& [order, count] : *orders) EXPECT_GT(count, 800) << order[0] << order[1] << order[2];
    }
}

TEST(Session, BeginMakesNewSevenCharacterIds) {
    Session::begin();
    std::string first = Session::id;
    // begin replaces the static id, so the first one has to be copied before this call.
    Session::begin();
    std::string second = Session::id;
    EXPECT_NE(first, second);
    for (const std::string& id : {first, second}) {
        ASSERT_EQ(id.size(), 7u);
        for (char c : id) EXPECT_NE(Session::Alphabet.find(c), std::string_view::npos) << c;
    }
}

// With DISPLAY_LOG off nothing reaches the engine's log after the preset is created.
TEST(Debug, DisplayLogOffSilencesEveryLevel) {
    GamePreset::Instance();
    bool verbose = Engine::Log::Verbose();
    // Verbose is switched on so that the silence below can be credited to DISPLAY_LOG and not to
    // the engine's own setting.
    Engine::Log::SetVerbose(true);
    GamePreset quiet;
    quiet.DISPLAY_LOG = false;
    GamePreset::Create(quiet);
    testing::internal::CaptureStderr();
    Debug::Log("info");
    Debug::Log("info", "context");
    Debug::LogWarning("warning");
    Debug::LogWarning("warning", "context");
    Debug::LogError("error");
    Debug::LogError("error", "context");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    // A default preset has logging on. Creating it shows that the switch works both ways, and also
    // replaces the quiet preset for later tests.
    GamePreset loud;
    GamePreset::Create(loud);
    testing::internal::CaptureStderr();
    Debug::Log("shown", "the button");
    Debug::LogError("also shown");
    std::string log = testing::internal::GetCapturedStderr();
    Engine::Log::SetVerbose(verbose);
    EXPECT_NE(log.find("shown [the button]"), std::string::npos) << log;
    EXPECT_NE(log.find("also shown"), std::string::npos) << log;
}

}  // namespace
