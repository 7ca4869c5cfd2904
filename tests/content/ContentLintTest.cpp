#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/content/ToolProcess.h"
#include "tests/foundation/TempFolder.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

Json Text(const std::string& id, const std::string& question, std::vector<std::string> options) {
    return {{"id", id}, {"intensity", 1}, {"type", "text"}, {"question", question}, {"options", options}};
}

Json Pictured(const std::string& id, const char* type, const std::string& question, std::vector<std::string> pictures,
              std::vector<std::string> options) {
    return {{"id", id}, {"intensity", 2}, {"type", type}, {"question", question}, {"options", options}, {"image", pictures}};
}

Json WithFact(Json question, Json fact) {
    question["fact"] = std::move(fact);
    return question;
}

void WriteCategory(const fs::path& catalogue, const std::string& key, int index, const Json& questions,
                   const std::vector<std::string>& pictures) {
    const fs::path folder = catalogue / key;
    fs::create_directories(folder / "images");
    const Json record = {{"Index", index},    {"Name", key},    {"Key", key}, {"DisplayName", key},
                         {"Version", 1},      {"Catalogue", "default"}};
    std::ofstream(folder / "category.json") << record.dump(2);
    std::ofstream(folder / "questions.json") << questions.dump(2);
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 64 64\"><rect width=\"60\" "
                            "height=\"60\" fill=\"#3a3\"/></svg>";
    std::ofstream(folder / "icon.svg") << svg;
    for (const auto& name : pictures) std::ofstream(folder / "images" / (name + ".svg")) << svg;
}

// The start of each line the tool printed, up to its ":" (the check and ids,
// or the place of a problem), without the closing summary line.
std::set<std::string> Subjects(const std::string& output) {
    std::set<std::string> subjects;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.find(" problem(s) in ") == std::string::npos) subjects.insert(line.substr(0, line.find(':')));
    return subjects;
}

// A catalogue with one case of each fault the content lint finds and, beside
// each, a fair look-alike it must leave alone.
struct LintCatalogue {
    TempFolder folder;
    fs::path root() const { return folder.path / "catalogue"; }

    LintCatalogue() {
        const std::string longFact(141, 'a');
        const Json zoo = Json::array({
            // The whole answer in the question, and a distinctive word of it.
            Text("z_give", "Which sitcom follows six friends in New York?", {"Friends", "Seinfeld", "Frasier", "Cheers"}),
            Text("z_word", "Which monster is said to live in a Scottish loch?",
                 {"The Loch Ness Monster", "Bigfoot", "The Yeti", "The Kraken"}),
            // Fair: the shared word is in every option.
            Text("z_fair", "Which vitamin do carrots hold most of?", {"Vitamin A", "Vitamin C", "Vitamin D", "Vitamin K"}),
            // Far the longest option is right; fair: a wrong one is as long.
            Text("z_long", "Which board game uses a spinner?", {"Snakes and Ladders Deluxe", "Chess", "Go", "Risk"}),
            Text("z_long_fair", "Which country has the Pitch Lake?",
                 {"Trinidad and Tobago", "Saint Lucia", "Antigua and Barbuda", "Cuba"}),
            // Numbers: the right value 2nd smallest in four of six, once only
            // when units and separators are understood.
            Text("z_n1", "How many people live in the town?", {"1,200", "800", "2,500", "3,000"}),
            Text("z_n2", "How long is the bridge?", {"2 km", "500 m", "3 km", "4 km"}),
            Text("z_n3", "How many eggs does the bird lay?", {"Three", "One", "Five", "Seven"}),
            Text("z_n4", "How many visitors came?", {"1.5 million", "900,000", "2 billion", "3 million"}),
            Text("z_n5", "How old can the tortoise get?", {"150 years", "20 years", "80 years", "3 centuries"}),
            Text("z_hearts", "How many hearts does an octopus have?", {"3", "1", "2", "4"}),
            Pictured("z_emoji", "emoji", "Which film is this?", {"ship", "ice"}, {"Titanic", "Avatar", "Jaws", "Up"}),
            Pictured("z_lion", "image", "Which animal is this?", {"lion"}, {"Lion", "Tiger", "Puma", "Lynx"}),
        });
        const Json sea = Json::array({
            // The same fact as zoo's: "Three" is "3"; the same pictures and answer.
            Text("s_hearts", "An octopus has how many hearts?", {"Three", "One", "Five", "Eight"}),
            Pictured("s_emoji", "emoji", "Name the film", {"ice", "ship"}, {"Titanic", "Frozen", "Cars", "Coco"}),
            // Fair: the same answer, asked about something else.
            Text("s_lion", "Which big cat is called the king of the jungle?", {"Lion", "Jaguar", "Cheetah", "Leopard"}),
            // Numbers spread over the ranks: nothing to find.
            Text("s_n1", "How deep is the trench in km?", {"11", "5", "8", "14"}),
            Text("s_n2", "How many arms has a starfish?", {"5", "6", "7", "8"}),
            Text("s_n3", "How long can a whale live in years?", {"200", "20", "50", "100"}),
            Text("s_n4", "How many teeth has the shark?", {"300", "30", "3,000", "30,000"}),
            Text("s_n5", "How fast can a sailfish swim?", {"110 km/h", "30 km/h", "60 km/h", "200 km/h"}),
            // Facts that cannot be shown, and fair ones.
            WithFact(Text("s_f_long", "Which fish is flat?", {"Plaice", "Cod", "Tuna", "Eel"}), longFact),
            WithFact(Text("s_f_num", "Which fish is red?", {"Snapper", "Cod", "Tuna", "Eel"}), 42),
            WithFact(Text("s_f_blank", "Which fish is blue?", {"Marlin", "Cod", "Tuna", "Eel"}), "  "),
            WithFact(Text("s_f_lines", "Which fish glows?", {"Anglerfish", "Cod", "Tuna", "Eel"}), "It glows.\nIt hunts."),
            WithFact(Text("s_f_two", "Which sea creature glides?", {"Flying fish", "Cod", "Tuna", "Eel"}),
                     "It glides over the waves. It can go 200 m."),
            WithFact(Text("s_f_fair", "Which fish puffs up?", {"Pufferfish", "Cod", "Tuna", "Eel"}),
                     "Dr. Seuss and J. R. R. Tolkien never wrote about it, but St. Ives fishers knew it well."),
        });
        WriteCategory(root(), "zoo", 1, zoo, {"ship", "ice", "lion"});
        WriteCategory(root(), "sea", 2, sea, {"ship", "ice"});
    }

    void Allow(const Json& entries) { std::ofstream(root() / "lint-allow.json") << entries.dump(2); }
};

}  // namespace

// Every fault is reported once with its ids, and no fair look-alike is.
TEST(ContentLint, ReportsEachFaultWithItsIds) {
    LintCatalogue catalogue;
    std::string output;
    EXPECT_EQ(ToolProcess::Run({"validate", catalogue.root().string()}, output), 1) << output;
    const std::set<std::string> expected = {
        "answer-in-question z_give",
        "answer-in-question z_word",
        "longest-answer z_long",
        "longest-answer z_word",
        "numeric-rank zoo",
        "same-fact z_hearts s_hearts",
        "same-fact z_emoji s_emoji",
        "sea question 9 (s_f_long)",
        "sea question 10 (s_f_num)",
        "sea question 11 (s_f_blank)",
        "sea question 12 (s_f_lines)",
        "sea question 13 (s_f_two)",
    };
    EXPECT_EQ(Subjects(output), expected) << output;
    // The ranks are those of the real quantities (2 km above 500 m, 150 years below 3 centuries).
    EXPECT_NE(output.find("numeric-rank zoo: the right value is the 2nd smallest option in 4 of 6 numeric questions "
                          "(67 %; at most 40 %): z_n1, z_n2, z_n3, z_n4; the ranks now: 0 / 4 / 2 / 0"),
              std::string::npos)
        << output;
    for (const char* why : {"the fact has 141 characters", "the fact is not a text", "the fact is empty",
                            "the fact is more than one line", "the fact is more than one sentence"})
        EXPECT_NE(output.find(why), std::string::npos) << why;
}

// A reviewed exception hides exactly its finding; an entry without a reason,
// with an unknown check, with no ids or that excuses nothing is a problem.
TEST(ContentLint, AllowListExcusesOnlyWhatItNamesWithAReason) {
    LintCatalogue catalogue;
    catalogue.Allow(Json::array({
        {{"check", "longest-answer"}, {"ids", {"z_long"}}, {"reason", "the deluxe edition is the one with a spinner"}},
        {{"check", "same-fact"}, {"ids", {"s_emoji", "z_emoji"}}, {"reason", "asked in both on purpose"}},
        {{"check", "answer-in-question"}, {"ids", {"z_give"}}},
        {{"check", "answer-given-away"}, {"ids", {"z_word"}}, {"reason", "typo in the check"}},
        {{"check", "answer-in-question"}, {"ids", Json::array()}, {"reason", "no ids"}},
        {{"check", "answer-in-question"}, {"ids", {"z_fair"}}, {"reason", "nothing to excuse"}},
        {{"check", "same-fact"}, {"ids", {"z_hearts"}}, {"reason", "only half of the pair"}},
    }));
    std::string output;
    EXPECT_EQ(ToolProcess::Run({"validate", catalogue.root().string()}, output), 1) << output;
    const auto subjects = Subjects(output);
    EXPECT_FALSE(subjects.count("longest-answer z_long")) << output;
    EXPECT_FALSE(subjects.count("same-fact z_emoji s_emoji")) << "ids in another order name the same pair";
    for (const char* still : {"answer-in-question z_give", "answer-in-question z_word", "same-fact z_hearts s_hearts"})
        EXPECT_TRUE(subjects.count(still)) << still << "\n" << output;
    for (const char* problem : {"lint-allow.json entry 3: needs a \"reason\"", "lint-allow.json entry 4: names no known check",
                                "lint-allow.json entry 5: needs \"ids\"",
                                "lint-allow.json: the entry answer-in-question z_fair excuses nothing",
                                "lint-allow.json: the entry same-fact z_hearts excuses nothing"})
        EXPECT_NE(output.find(problem), std::string::npos) << problem << "\n" << output;
}

// A catalogue without faults passes; allow-list entries are counted in the summary.
TEST(ContentLint, CleanCatalogueIsOk) {
    TempFolder folder;
    const fs::path root = folder.path / "catalogue";
    Json questions = Json::array();
    for (int i = 0; i < 5; ++i)
        questions.push_back(WithFact(Text("c_" + std::to_string(i), "Which colour is sky number " + std::to_string(i) + "?",
                                          {"Blue " + std::to_string(i), "Red", "Green", "Grey"}),
                                     "Skies look blue because air scatters blue light most."));
    WriteCategory(root, "sky", 1, questions, {});
    std::string output;
    EXPECT_EQ(ToolProcess::Run({"validate", root.string()}, output), 0) << output;
    EXPECT_NE(output.find("OK: 1 categories, 5 questions, 0 allowed exception(s)"), std::string::npos) << output;
}
