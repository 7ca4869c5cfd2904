#pragma once
#include <ostream>
#include <string>
#include <vector>

// The problems found in a catalogue, each with the place it was found, kept
// in the order found so the report reads like the catalogue.
class ProblemList {
public:
    void Add(const std::string& where, const std::string& what) { problems.push_back(where + ": " + what); }
    bool Empty() const { return problems.empty(); }
    size_t Count() const { return problems.size(); }
    void Print(std::ostream& out) const {
        for (const auto& problem : problems) out << problem << "\n";
    }

private:
    std::vector<std::string> problems;
};
