#pragma once
#include <string>
#include <vector>

namespace Engine {

// One parsed line of a test script.
struct ScriptCommand {
    enum class Kind { Wait, Tap, Drag, ExpectScene, ExpectText, ExpectActive, SetNow, Offline, Screenshot, Contrast, Quit };
    Kind kind;
    int lineNumber = 0;
    std::string line;      // the line as written, for failure messages
    std::string path;      // node path, scene name, file, or time text
    std::string text;      // expected text
    double seconds = 0;    // wait
    float dx = 0, dy = 0;  // drag
    bool flag = false;     // expect-active, offline
};

// Reads script text into commands. A line that does not parse is an error
// naming the line; '#' starts a comment.
class ScriptParser {
public:
    static bool Parse(const std::string& source, const std::string& fileName, std::vector<ScriptCommand>& commands,
                      std::string& error);
};

}  // namespace Engine
