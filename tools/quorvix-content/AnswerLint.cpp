/*
 * Looks for two ways a question can give away its answer and appends a finding for each. The
 * answer is taken to be option 0, with the rest as wrong options. The first check tries the whole
 * answer as a run of words, then falls back to single words compared by stem; the second compares
 * option lengths.
 */
#include "tools/quorvix-content/AnswerLint.h"

#include <algorithm>
#include <set>

#include "content/QuestionFact.h"
#include "tools/quorvix-content/LintText.h"

namespace {

// Whether `needle` occurs in `words` as a run of whole words.
bool ContainsRun(const std::vector<std::string>& words, const std::vector<std::string>& needle) {
    // An empty needle would match anywhere in std::search, so an answer without words would be
    // reported for each question.
    if (needle.empty() || needle.size() > words.size()) return false;
    return std::search(words.begin(), words.end(), needle.begin(), needle.end()) != words.end();
}

std::set<std::string> Stems(const std::vector<std::string>& words) {
    std::set<std::string> stems;
    for (const auto& word : words) stems.insert(LintText::Stem(word));
    return stems;
}

// Digits do not count, so a word such as "1990s" has length 1 here and is too short to be
// reported.
size_t Letters(const std::string& word) {
    return size_t(std::count_if(word.begin(), word.end(), [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); }));
}

}  // namespace

void AnswerLint::Check(const Level& question, std::vector<LintFinding>& findings) {
    const auto questionWords = LintText::Words(question.Question);
    const auto answerWords = LintText::Words(question.Options[0]);
    if (ContainsRun(questionWords, answerWords)) {
        findings.push_back({"answer-in-question", {question.Id}, "the answer \"" + question.Options[0] + "\" is in the question"});
    } else {
        // A stem shared with a wrong option does not single out the right one, so these stems are
        // excluded below.
        std::set<std::string> wrongStems;
        for (size_t i = 1; i < question.Options.size(); ++i)
            for (const auto& stem : Stems(LintText::Words(question.Options[i]))) wrongStems.insert(stem);
        const auto questionStems = Stems(questionWords);
        for (const auto& word : answerWords) {
            const std::string stem = LintText::Stem(word);
            if (Letters(word) < 4 || LintText::IsFunctionWord(word) || wrongStems.count(stem) || !questionStems.count(stem))
                continue;
            findings.push_back({"answer-in-question", {question.Id},
                                "the word \"" + word + "\" of the answer \"" + question.Options[0] +
                                    "\" is in the question and in no wrong option"});
            // One telling word is enough: a question gets at most one finding of this kind.
            break;
        }
    }

    const size_t right = QuestionFact::Characters(question.Options[0]);
    size_t longestWrong = 0;
    for (size_t i = 1; i < question.Options.size(); ++i)
        longestWrong = std::max(longestWrong, QuestionFact::Characters(question.Options[i]));
    // Both limits must hold. Against a longest wrong option of 5 characters the margin decides,
    // from 13 up; against 20 the ratio does, from 36 up.
    if (double(right) >= LongestRatio * double(longestWrong) && right >= longestWrong + LongestMargin)
        findings.push_back({"longest-answer", {question.Id},
                            "the right option \"" + question.Options[0] + "\" (" + std::to_string(right) +
                                " characters) is far longer than every wrong one (at most " +
                                std::to_string(longestWrong) + ")"});
}
