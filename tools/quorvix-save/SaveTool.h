#pragma once
#include <ostream>
#include <string>
#include <vector>

// The save-file tool:
//   quorvix-save show FILE     prints the player record as one JSON object
//   quorvix-save write FILE [--FIELD VALUE]... [--absent FIELD]...
//                              writes a record; fields not given keep the
//                              values of a first launch, --absent writes a
//                              text field as null.
// Exit status: 0 done, 1 the file cannot be read or written, 2 bad usage.
class SaveTool {
public:
    static int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

private:
    static int Show(const std::string& file, std::ostream& out, std::ostream& err);
    static int Write(const std::string& file, const std::vector<std::string>& options,
                     std::ostream& err);
    static void Usage(std::ostream& err);
};
