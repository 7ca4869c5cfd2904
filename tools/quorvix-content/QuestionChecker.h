#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/Level.h"
#include "tools/quorvix-content/ProblemList.h"

// Checks the questions of a category, in the members of the game's question
// file: id unique across every category checked by this object, intensity 1
// to 5, a known type, a question text, exactly four distinct non-empty
// options (distinct also in lower case, since answers are compared that way),
// the pictures the type needs, each present, and an optional "fact" of one
// sentence on one line, at most 140 characters. Questions with a problem are
// reported and left out (a fact problem is reported but keeps the question,
// without its fact); the others come back as Level records.
class QuestionChecker {
public:
    // Answers whether the picture `name` of the category exists and can be
    // used, with the reason when not.
    using PictureCheck = std::function<bool(const std::string& name, std::string& why)>;

    std::vector<Level> Check(const nlohmann::ordered_json& questions, const std::string& categoryKey,
                             const PictureCheck& pictureCheck, ProblemList& problems);

    // Every picture name used by the good questions checked so far, per call.
    const std::set<std::string>& PictureNames() const { return pictureNames; }

private:
    bool CheckOne(const nlohmann::ordered_json& question, const std::string& where, const PictureCheck& pictureCheck,
                  ProblemList& problems);

    std::set<std::string> seenIds;
    std::set<std::string> pictureNames;
};
