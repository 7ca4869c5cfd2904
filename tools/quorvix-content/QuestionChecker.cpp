/*
 * Turns the question JSON of one category into Level records and writes what is wrong to a
 * ProblemList. Check walks the array and hands each element to CheckOne, which judges by how far
 * the problem count has grown, so a test that adds a problem also drops the question unless the
 * problem is counted as a fact problem. Seen ids last as long as the object, while picture names
 * restart with each call: use one object for all categories whose ids must differ, and read
 * PictureNames before the next Check.
 */
#include "tools/quorvix-content/QuestionChecker.h"

#include <cctype>

#include "content/CategoryListReader.h"
#include "content/QuestionFact.h"
#include "content/QuestionFileParser.h"
#include "content/TextCase.h"

namespace {

// A member outside this set is reported and drops the question, so a new member has to be added
// here before questions may use it.
const std::set<std::string> QuestionMembers = {"id", "intensity", "type", "question", "options", "image", "fact"};

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Words after which a full stop does not end a sentence.
const std::set<std::string> Abbreviations = {"mr", "mrs", "ms", "dr", "st", "mt", "jr", "sr", "vs", "no", "e.g",
                                             "i.e", "etc", "approx", "ft", "u.s", "u.k", "lt", "col", "gen"};

// Whether `text` reads as more than one sentence: a ".", "!" or "?" followed
// by a space and a capital letter or digit, where the word before the stop is
// no abbreviation and no single initial ("J. R. R. Tolkien").
bool HasSeveralSentences(const std::string& text) {
    // Written as i + 2 < size() because size() is unsigned: size() - 2 would wrap round for a text
    // of one character.
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] != '.' && text[i] != '!' && text[i] != '?') continue;
        if (text[i + 1] != ' ') continue;
        const unsigned char next = static_cast<unsigned char>(text[i + 2]);
        if (!std::isupper(next) && !std::isdigit(next)) continue;
        if (text[i] == '.') {
            // The word runs from the last space or opening bracket up to the stop, so inner stops
            // stay in it. In "the U.S. Army" the second stop gives "u.s", which is listed; the
            // first was passed over because "S" follows it, not a space. "It rose. Then" gives
            // "rose" and counts as a sentence end.
            size_t start = text.find_last_of(" (", i);
            start = start == std::string::npos ? 0 : start + 1;
            std::string word;
            for (size_t k = start; k < i; ++k) word += char(std::tolower(static_cast<unsigned char>(text[k])));
            if (word.size() <= 1 || Abbreviations.count(word)) continue;
        }
        return true;
    }
    return false;
}

}  // namespace

std::vector<Level> QuestionChecker::Check(const nlohmann::ordered_json& questions, const std::string& categoryKey,
                                          const PictureCheck& pictureCheck, ProblemList& problems) {
    std::vector<Level> good;
    // Cleared before the array test, so a call that fails there leaves no names from the category
    // before.
    pictureNames.clear();
    if (!questions.is_array()) {
        problems.Add(categoryKey, "the questions are not a JSON array");
        return good;
    }
    size_t position = 0;
    for (const auto& question : questions) {
        // Counted before a question can be skipped, so the number is its place in the array from
        // 1, rejected ones included.
        ++position;
        std::string where = categoryKey + " question " + std::to_string(position);
        if (question.is_object() && question.contains("id") && question["id"].is_string())
            where += " (" + question["id"].get<std::string>() + ")";
        if (!CheckOne(question, where, pictureCheck, problems)) continue;
        good.push_back(QuestionFileParser::ParseQuestion(question));
        for (const auto& name : good.back().Images) pictureNames.insert(name);
    }
    return good;
}

bool QuestionChecker::CheckOne(const nlohmann::ordered_json& question, const std::string& where,
                               const PictureCheck& pictureCheck, ProblemList& problems) {
    if (!question.is_object()) {
        problems.Add(where, "is not an object");
        return false;
    }
    // The return value compares against this count, since the list may already hold problems of
    // earlier questions.
    const size_t before = problems.Count();
    for (auto it = question.begin(); it != question.end(); ++it)
        if (!QuestionMembers.count(it.key())) problems.Add(where, "unknown member \"" + it.key() + "\"");

    // The const operator[] of the JSON library must not be used with an absent key, so contains is
    // asked first and absence becomes a null pointer.
    const auto member = [&](const char* name) { return question.contains(name) ? &question[name] : nullptr; };
    // The id is recorded even if a later test rejects the question, so a second use of it is still
    // reported.
    if (const auto* id = member("id"); !id || !id->is_string() || IsBlank(id->get<std::string>())) {
        problems.Add(where, "needs a non-empty text \"id\"");
    } else if (!seenIds.insert(id->get<std::string>()).second) {
        problems.Add(where, "the id \"" + id->get<std::string>() + "\" is used more than once");
    }
    // The type is tested before get, which throws on a text. A JSON 3.0 is a floating-point number
    // and is refused too.
    if (const auto* intensity = member("intensity");
        !intensity || !intensity->is_number_integer() || intensity->get<int64_t>() < 1 || intensity->get<int64_t>() > 5)
        problems.Add(where, "\"intensity\" must be a whole number from 1 to 5");
    const auto* questionText = member("question");
    if (!questionText || !questionText->is_string() || IsBlank(questionText->get<std::string>()))
        problems.Add(where, "needs a non-empty \"question\"");

    const auto* options = member("options");
    if (!options || !options->is_array() || options->size() != 4) {
        problems.Add(where, "needs exactly four \"options\"");
    } else {
        std::set<std::string> distinct;
        bool allTexts = true;
        for (const auto& option : *options) {
            if (!option.is_string() || IsBlank(option.get<std::string>())) {
                problems.Add(where, "every option must be a non-empty text");
                allTexts = false;
                break;
            }
            // "Paris" and "PARIS" become one entry, leaving the set at three instead of four.
            distinct.insert(TextCase::Lower(option.get<std::string>()));
        }
        // After a bad option the loop stopped early and the set is incomplete, so its size would
        // give a second, misleading problem.
        if (allTexts && distinct.size() != 4) problems.Add(where, "the four options must differ (also in letter case)");
    }

    std::string type;
    // A missing or non-text type leaves the string empty and so ends in the same message as an
    // unknown one. The picture rules below depend on the type, hence the early return.
    if (const auto* typeMember = member("type"); typeMember && typeMember->is_string()) type = typeMember->get<std::string>();
    if (type != "text" && type != "image" && type != "emoji") {
        problems.Add(where, "\"type\" must be \"text\", \"image\" or \"emoji\"");
        return false;
    }
    std::vector<std::string> images;
    if (const auto* image = member("image")) {
        if (!image->is_array()) {
            problems.Add(where, "\"image\" must be an array of picture names");
            return false;
        }
        for (const auto& name : *image) {
            if (!name.is_string() || !CategoryListReader::IsPlainFileName(name.get<std::string>())) {
                problems.Add(where, "\"image\" holds a name that is not a plain file name");
                return false;
            }
            images.push_back(name.get<std::string>());
        }
    }
    // A fact problem is reported but keeps the question: the game shows it without a fact.
    const size_t beforeFact = problems.Count();
    if (const auto* fact = member("fact")) {
        // Problem has to come first: get would throw on a fact that is not a text.
        if (const std::string problem = QuestionFact::Problem(*fact); !problem.empty())
            problems.Add(where, "fact: " + problem);
        else if (HasSeveralSentences(fact->get<std::string>()))
            problems.Add(where, "fact: the fact is more than one sentence");
    }
    const size_t factProblems = problems.Count() - beforeFact;

    if (type == "text" && !images.empty()) problems.Add(where, "a text question shows no pictures");
    if (type == "image" && images.size() != 1) problems.Add(where, "an image question shows exactly one picture");
    if (type == "emoji" && images.empty()) problems.Add(where, "an emoji question shows one or more pictures");
    for (const auto& name : images) {
        std::string why;
        if (!pictureCheck(name, why)) problems.Add(where, "picture \"" + name + "\" " + why);
    }
    // Starting from 3 problems, one fact problem gives 4 == 3 + 1 and the question stays; an
    // unknown member on top gives 5 and it is dropped.
    return problems.Count() == before + factProblems;
}
