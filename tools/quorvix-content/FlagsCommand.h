#pragma once
#include <filesystem>
#include <ostream>

// `quorvix-content flags DIR`: summarises the questions a player reported,
// from DIR/question_flags.json (DIR is the game's data folder): one line per
// question with its count of each reason, the latest report's time and the
// answers chosen, most reported first. Only reads: a damaged file is named
// and left as it is (the game keeps it aside itself). Returns 0, or 1 when
// the file is damaged.
class FlagsCommand {
public:
    static int Run(const std::filesystem::path& dataFolder, std::ostream& out);
};
