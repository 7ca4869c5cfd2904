#pragma once
#include <string>
#include <vector>

// One problem the content lint found: the check that found it, the ids it is
// about (question ids, or a category key for a per-category check) and what
// is wrong, in words a content writer can act on.
struct LintFinding {
    std::string check;
    std::vector<std::string> ids;
    std::string message;

    std::string Line() const {
        std::string line = check;
        for (const auto& id : ids) line += " " + id;
        return line + ": " + message;
    }
};
