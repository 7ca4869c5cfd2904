/*
 * Checks the nesting measure and the parser that refuses text nested too deeply. A refusal comes
 * back as a discarded value, with its reason in `error`.
 */
#include <gtest/gtest.h>

#include "engine/core/JsonText.h"

namespace {

// Depth counts arrays and objects only outside strings; brackets inside a
// string, escaped quotes included, do not count.
TEST(JsonText, NestingDepthIgnoresBracketsInStrings) {
    // In the fifth text an escaped quote keeps the string open, so its brackets stay uncounted. In
    // the sixth the backslash is itself escaped, so the quote closes the string and the brackets
    // after it count. Unmatched closing brackets do not push the depth below 0.
    const std::pair<std::string, size_t> cases[] = {
        {"1", 0},
        {"[]", 1},
        {"{\"a\":[{}]}", 3},
        {"[\"[[[[\"]", 1},
        {"[\"\\\"[[[\"]", 1},
        {"[\"\\\\\",[[]]]", 3},
        {"]]]][", 1},
    };
    for (const auto& [text, depth] : cases) EXPECT_EQ(Engine::JsonText::NestingDepth(text, 100), depth) << text;
}

TEST(JsonText, ParseRefusesTooDeepDocumentsAndReadsTheRest) {
    std::string error;
    const std::string deep = std::string(65, '[') + std::string(65, ']');
    EXPECT_TRUE(Engine::JsonText::Parse(deep, error).is_discarded());
    EXPECT_EQ(error, "it nests deeper than 64 levels");
    error.clear();
    // Exactly at the limit of 64, one less than the refused text above.
    const std::string fits = std::string(64, '[') + std::string(64, ']');
    EXPECT_FALSE(Engine::JsonText::Parse(fits, error).is_discarded()) << error;
    EXPECT_TRUE(Engine::JsonText::Parse("{\"a\":", error).is_discarded());
    EXPECT_EQ(error, "it is not valid JSON");
}

}  // namespace
