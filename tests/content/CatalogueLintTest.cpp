#include <gtest/gtest.h>

#include <string>

#include "tests/content/ToolProcess.h"

// The shipped catalogue passes every content check (giveaways, repeats,
// numeric tells, long right answers, facts), so a change that brings one back
// fails here before it ships; reviewed exceptions live in the allow list.
TEST(Catalogue, PassesTheContentChecks) {
    std::string output;
    EXPECT_EQ(ToolProcess::Run({"validate", QUORVIX_SOURCE_DIR "/catalogue"}, output), 0) << output;
}
