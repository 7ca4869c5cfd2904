/*
 * Turns script text into a list of commands, one line at a time. Each line loses its comment and
 * outer blanks, then splits into a verb and its arguments, and the branch for that verb checks
 * their number and form before the command is added. The first bad line ends the parse with an
 * error naming file and line, so ScriptDriver can rely on the argument forms checked here.
 */
#include <cstdlib>
#include <sstream>

#include "engine/core/IsoTime.h"
#include "engine/script/ScriptCommand.h"

namespace Engine {

namespace {
std::string Trim(const std::string& s) {
    // The carriage return is in the set so that scripts with Windows line ends parse the same way.
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

bool ParseNumber(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // The number must use up the whole text: "1.5" is accepted, while "1.5s" stops at the "s" and
    // is refused.
    return end && *end == '\0';
}

bool ParseBool(const std::string& text, bool& value) {
    if (text == "true") { value = true; return true; }
    if (text == "false") { value = false; return true; }
    return false;
}

// Removes a comment that starts a word ("#" inside an expected text stays).
std::string StripComment(const std::string& line) {
    // For "tap Row#2 # buy" the first '#' follows a letter and stays, the second follows a blank,
    // and "tap Row#2 " is left for Trim.
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}
}  // namespace

bool ScriptParser::Parse(const std::string& source, const std::string& fileName, std::vector<ScriptCommand>& commands,
                         std::string& error) {
    std::istringstream in(source);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so the number matches the line in an
        // editor.
        ++number;
        const std::string line = Trim(StripComment(raw));
        if (line.empty()) continue;
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        std::string rest;
        std::getline(words, rest);
        // The arguments are kept twice: rest preserves the spacing inside an expected text, while
        // parts holds the separate words.
        rest = Trim(rest);
        std::istringstream args(rest);
        std::vector<std::string> parts;
        for (std::string w; args >> w;) parts.push_back(w);
        ScriptCommand c{};
        c.lineNumber = number;
        c.line = line;
        // Returns false in every case, so a branch can fill the error and leave Parse in one
        // statement. Commands from earlier lines stay in the caller's list.
        auto fail = [&](const std::string& why) {
            error = fileName + ":" + std::to_string(number) + ": " + why + ": " + line;
            return false;
        };
        if (verb == "wait") {
            c.kind = ScriptCommand::Kind::Wait;
            if (parts.size() != 1 || !ParseNumber(parts[0], c.seconds) || c.seconds < 0)
                return fail("wait takes a number of seconds");
        } else if (verb == "tap") {
            c.kind = ScriptCommand::Kind::Tap;
            if (parts.size() != 1) return fail("tap takes one node path");
            c.path = parts[0];
        } else if (verb == "drag") {
            c.kind = ScriptCommand::Kind::Drag;
            double dx, dy;
            if (parts.size() != 3 || !ParseNumber(parts[1], dx) || !ParseNumber(parts[2], dy))
                return fail("drag takes a node path and two distances");
            c.path = parts[0];
            c.dx = static_cast<float>(dx);
            c.dy = static_cast<float>(dy);
        } else if (verb == "expect-scene") {
            c.kind = ScriptCommand::Kind::ExpectScene;
            if (parts.size() != 1) return fail("expect-scene takes one scene name");
            c.path = parts[0];
        } else if (verb == "expect-text") {
            c.kind = ScriptCommand::Kind::ExpectText;
            if (parts.empty()) return fail("expect-text takes a node path and a text");
            c.path = parts[0];
            // Since rest is trimmed, it begins with the path, and cutting that length off leaves
            // the text with its inner spaces: "Title Hello  World" gives "Hello  World". A path
            // alone expects an empty text.
            c.text = Trim(rest.substr(parts[0].size()));
        } else if (verb == "expect-active") {
            c.kind = ScriptCommand::Kind::ExpectActive;
            if (parts.size() != 2 || !ParseBool(parts[1], c.flag))
                return fail("expect-active takes a node path and true or false");
            c.path = parts[0];
        } else if (verb == "set-now") {
            c.kind = ScriptCommand::Kind::SetNow;
            // The time is parsed here just to check it; the command keeps the text, which is
            // parsed again when it runs.
            if (parts.size() != 1 || !IsoTime::Parse(parts[0])) return fail("set-now takes an ISO-8601 UTC time");
            c.path = parts[0];
        } else if (verb == "offline") {
            c.kind = ScriptCommand::Kind::Offline;
            if (parts.size() != 1 || !ParseBool(parts[0], c.flag)) return fail("offline takes true or false");
        } else if (verb == "screenshot") {
            c.kind = ScriptCommand::Kind::Screenshot;
            if (parts.size() != 1) return fail("screenshot takes one file name");
            c.path = parts[0];
        } else if (verb == "contrast") {
            c.kind = ScriptCommand::Kind::Contrast;
            if (!parts.empty()) return fail("contrast takes nothing");
        } else if (verb == "quit") {
            c.kind = ScriptCommand::Kind::Quit;
            if (!parts.empty()) return fail("quit takes nothing");
        } else {
            // An unknown verb fails the whole script, so a misspelt expectation cannot be passed
            // over silently.
            return fail("unknown command '" + verb + "'");
        }
        commands.push_back(c);
    }
    return true;
}

}  // namespace Engine
