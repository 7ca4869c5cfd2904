/*
 * Gives the lint checks a common form of text in which spelling differences no longer matter.
 * Words does the splitting, and both the comparable answer and the list of meaningful stems are
 * built on its result, so a change to its splitting reaches them all. Stemming is left out of
 * Words and of the normal answer, and is applied just to the content stems.
 */
#include "tools/quorvix-content/LintText.h"

#include <cctype>
#include <map>
#include <set>

#include "content/TextCase.h"

namespace {

// Words are replaced one at a time and not added up: "twenty one" becomes "20" and "1", not "21".
const std::map<std::string, std::string> NumberWords = {
    {"zero", "0"},     {"one", "1"},        {"two", "2"},       {"three", "3"},      {"four", "4"},
    {"five", "5"},     {"six", "6"},        {"seven", "7"},     {"eight", "8"},      {"nine", "9"},
    {"ten", "10"},     {"eleven", "11"},    {"twelve", "12"},   {"thirteen", "13"},  {"fourteen", "14"},
    {"fifteen", "15"}, {"sixteen", "16"},   {"seventeen", "17"}, {"eighteen", "18"}, {"nineteen", "19"},
    {"twenty", "20"},  {"thirty", "30"},    {"forty", "40"},    {"fifty", "50"},     {"sixty", "60"},
    {"seventy", "70"}, {"eighty", "80"},    {"ninety", "90"},   {"hundred", "100"},  {"dozen", "12"}};

// Looked up before stemming, so inflected forms need entries of their own, as with "make" and
// "makes".
const std::set<std::string> FunctionWords = {
    "the",   "and",   "which", "what",  "who",   "whom",  "whose", "this",  "that",   "these", "those",
    "with",  "from",  "for",   "was",   "were",  "are",   "is",    "does",  "did",    "has",   "have",
    "had",   "how",   "many",  "much",  "its",   "his",   "her",   "their", "they",   "them",  "into",
    "onto",  "than",  "then",  "when",  "where", "why",   "called", "name", "named",  "known", "also",
    "can",   "could", "would", "will",  "not",   "but",   "you",   "your",  "our",    "one",   "most",
    "more",  "some",  "any",   "all",   "each",  "other", "about", "after", "before", "over", "under",
    "often", "usually", "famous", "famously", "type", "kind", "word", "there", "here", "been", "being",
    "only",  "first", "last", "same", "make", "made", "makes", "used", "uses", "use", "like", "such"};

bool IsWordByte(unsigned char c) { return std::isalnum(c) || c >= 0x80; }

}  // namespace

std::vector<std::string> LintText::Words(std::string_view text) {
    const std::string lower = TextCase::Lower(text);
    const auto digitAt = [&](size_t k) { return k < lower.size() && std::isdigit(static_cast<unsigned char>(lower[k])); };
    std::vector<std::string> words;
    std::string word;
    size_t group = 0;  // digits since the word began or since its last thousands separator
    bool allDigits = true;
    // Runs one step past the end, where a made-up space flushes the last word.
    for (size_t i = 0; i <= lower.size(); ++i) {
        const unsigned char c = i < lower.size() ? static_cast<unsigned char>(lower[i]) : ' ';
        // "1,000" and "1 000" are one number: a separator between a group of
        // at most three digits and exactly three more.
        if ((c == ',' || c == ' ') && !word.empty() && allDigits && group <= 3 && digitAt(i + 1) && digitAt(i + 2) &&
            digitAt(i + 3) && !digitAt(i + 4)) {
            // The word goes on, but the count restarts. Without this, "1,000,000" would have a
            // count of 4 at its second comma and split into "1000" and "000".
            group = 0;
            continue;
        }
        if (IsWordByte(c)) {
            word += char(c);
            // One letter is enough to rule out a thousands separator: "b2 100" stays two words,
            // while "2 100" becomes "2100".
            allDigits = allDigits && std::isdigit(c);
            ++group;
            continue;
        }
        if (!word.empty()) {
            const auto number = NumberWords.find(word);
            words.push_back(number == NumberWords.end() ? word : number->second);
            word.clear();
        }
        group = 0;
        allDigits = true;
    }
    return words;
}

// The result need not be a real word ("paris" gives "pari"), so compare stems with stems. Words of
// three bytes or fewer, such as "gas", are left alone.
std::string LintText::Stem(const std::string& word) {
    if (word.size() > 3 && word.back() == 's' && word[word.size() - 2] != 's') return word.substr(0, word.size() - 1);
    return word;
}

std::string LintText::NormalAnswer(std::string_view answer) {
    auto words = Words(answer);
    // An article standing alone is kept, so an answer such as "A" does not become empty. "The
    // Three" gives "3".
    if (words.size() > 1 && (words[0] == "the" || words[0] == "a" || words[0] == "an")) words.erase(words.begin());
    std::string joined;
    for (const auto& word : words) joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

bool LintText::IsFunctionWord(const std::string& word) { return FunctionWords.count(word) > 0; }

std::vector<std::string> LintText::ContentStems(std::string_view text) {
    std::vector<std::string> stems;
    // The length is tested after number words have become digits, so "three" is dropped as "3"
    // while "1000" stays. "Which friends had three dogs" gives "friend" and "dog". Repeated words
    // stay repeated.
    for (const auto& word : Words(text))
        if (word.size() >= 3 && !IsFunctionWord(word)) stems.push_back(Stem(word));
    return stems;
}
