#pragma once
#include <string>
#include <string_view>
#include <vector>

// Word-level views of question texts for the content lint: lower-cased words
// (letters and digits; other bytes split words, bytes of non-ASCII letters
// stay inside them), number words written as digits ("Three" and "3" are
// the same word), and light plural folding so "friend" matches "friends".
class LintText {
public:
    // The words of `text`, lower case, number words as digits, thousands
    // separators between digits removed ("1,000" is "1000").
    static std::vector<std::string> Words(std::string_view text);

    // `word` without a plural "s" ("friends" -> "friend"; "glass" stays).
    static std::string Stem(const std::string& word);

    // The answer as one comparable text: its words joined by spaces, without
    // a leading "the", "a" or "an".
    static std::string NormalAnswer(std::string_view answer);

    // The stems of the words that carry meaning: three or more characters
    // and not a common function word.
    static std::vector<std::string> ContentStems(std::string_view text);

    // Whether `word` is a common function word ("which", "this", "with"...).
    static bool IsFunctionWord(const std::string& word);
};
