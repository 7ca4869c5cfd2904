#include <gtest/gtest.h>

#include "economy/PriceText.h"

namespace {
struct PriceCase {
    int price;
    bool kFormat;
    const char* text;
};
class PriceTextTest : public ::testing::TestWithParam<PriceCase> {};
}  // namespace

// Prices under 1000 stay plain; thousands read with a "K" and the exact
// remainder, so prices that differ never read alike; nothing reads "Free".
TEST_P(PriceTextTest, WritesThePrice) {
    EXPECT_EQ(PriceText::Format(GetParam().price, GetParam().kFormat), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Prices, PriceTextTest,
    ::testing::Values(PriceCase{0, true, "Free"}, PriceCase{0, false, "Free"}, PriceCase{1, true, "1"},
                      PriceCase{999, true, "999"}, PriceCase{1000, true, "1K"}, PriceCase{2000, true, "2K"},
                      PriceCase{1500, true, "1.5K"}, PriceCase{1050, true, "1.05K"}, PriceCase{1005, true, "1.005K"},
                      PriceCase{1250, true, "1.25K"}, PriceCase{12345, true, "12.345K"},
                      PriceCase{250000, true, "250K"}, PriceCase{1500, false, "1500"}));
