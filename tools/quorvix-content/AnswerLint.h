#pragma once
#include <vector>

#include "content/Level.h"
#include "tools/quorvix-content/LintFinding.h"

// The content checks of one question on its own.
// "answer-in-question": the right answer, or a distinctive word of it (four or
// more letters, not a function word, in no wrong option), appears in the
// question, so the question gives it away.
// "longest-answer": the right option is clearly the longest (at least 1.8
// times as long as and 8 characters longer than every wrong one), a tell.
class AnswerLint {
public:
    static constexpr double LongestRatio = 1.8;
    static constexpr size_t LongestMargin = 8;

    static void Check(const Level& question, std::vector<LintFinding>& findings);
};
