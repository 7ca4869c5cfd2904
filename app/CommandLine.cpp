/*
 * Reads the arguments once from left to right and stops at the first problem, with its text in
 * error. An option with a value takes the next argument and moves the index past it, so the value
 * is not read as an option itself. Options are stored as they are met, so after a failure the
 * result is only partly filled and should not be used. The usage text is written by hand, so a new
 * option needs both a branch in Parse and a line there.
 */
#include "app/CommandLine.h"

#include <cstdlib>

#include "engine/core/IsoTime.h"

namespace {
bool ParseDouble(const std::string& text, double& value) {
    // Without this test an empty text would pass, since strtod stops at once on the closing zero.
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // The whole text must have been used: "2.5" passes, while "2.5s" stops at the s and is
    // refused.
    return end && *end == '\0';
}

bool ParseUnsigned(const std::string& text, unsigned long long& value) {
    // strtoull accepts a minus sign and wraps around, so "-1" would come out as the largest value
    // instead of an error.
    if (text.empty() || text[0] == '-') return false;
    char* end = nullptr;
    // Base 10 is fixed, so a leading zero does not switch to octal and "010" reads as ten.
    value = std::strtoull(text.c_str(), &end, 10);
    return end && *end == '\0';
}
}  // namespace

bool CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument whatever it looks like: in "--seed --offline" the second word
        // becomes the seed's value and is then refused as a number. The index is captured by
        // reference, so the loop goes on after the value.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        std::string text;
        // Help does not end the reading, so a wrong option after it is still reported as an error.
        if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--offline") {
            out.offline = true;
        } else if (arg == "--verbose") {
            out.verbose = true;
        } else if (arg == "--full-redraw") {
            out.fullRedraw = true;
        } else if (arg == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (arg == "--settings") {
            if (!value(out.settingsFile)) return false;
        } else if (arg == "--script") {
            if (!value(out.scriptFile)) return false;
        } else if (arg == "--screenshot") {
            if (!value(out.screenshotFile)) return false;
        } else if (arg == "--now") {
            if (!value(out.now)) return false;
            // Checked here so that a wrong time stops the start with a message. GameApp::Main
            // parses the same text again and uses the result without testing it.
            if (!Engine::IsoTime::Parse(out.now)) {
                error = "--now takes an ISO-8601 UTC time such as 2026-12-23T08:00:00Z, not '" + out.now + "'";
                return false;
            }
        } else if (arg == "--seed") {
            if (!value(text)) return false;
            unsigned long long seed = 0;
            if (!ParseUnsigned(text, seed)) {
                error = "--seed takes a whole number, not '" + text + "'";
                return false;
            }
            out.seed = seed;
        } else if (arg == "--autoplay") {
            if (!value(text)) return false;
            unsigned long long levels = 0;
            // The upper limit also keeps the cast to int below in range. A number too large for
            // strtoull comes back as its maximum and is refused here too.
            if (!ParseUnsigned(text, levels) || levels == 0 || levels > 1000000) {
                error = "--autoplay takes a number of levels, not '" + text + "'";
                return false;
            }
            out.autoplayLevels = static_cast<int>(levels);
        } else if (arg == "--exit-after") {
            if (!value(text)) return false;
            double seconds = 0;
            // Zero is accepted; only values below it are refused.
            if (!ParseDouble(text, seconds) || seconds < 0) {
                error = "--exit-after takes a number of seconds, not '" + text + "'";
                return false;
            }
            out.exitAfter = seconds;
        } else if (arg == "--preset") {
            if (!value(text)) return false;
            // The name may not be empty but the value may: "A=" passes and "=1" does not. The
            // search for '=' comes first, so front() is never called on an empty text.
            if (text.find('=') == std::string::npos || text.front() == '=') {
                error = "--preset takes NAME=VALUE, not '" + text + "'";
                return false;
            }
            // Presets add up when the option is repeated, while for the other options with a value
            // the last one given wins.
            out.presets.push_back(text);
        } else {
            error = "unknown option '" + arg + "' (see --help)";
            return false;
        }
    }
    return true;
}

std::string CommandLine::Usage() {
    return "Usage: quorvix [options]\n"
           "\n"
           "Quorvix, the trivia game. With no options it opens the game window.\n"
           "\n"
           "  --data-dir DIR        where progress, preferences and content live\n"
           "                        (default $XDG_DATA_HOME/quorvix or ~/.local/share/quorvix)\n"
           "  --settings FILE       settings file (hosts, tokens, keys); default settings.json\n"
           "                        in the data folder when present\n"
           "  --headless            run without a window (tests and tools)\n"
           "  --offline             behave as if there were no network\n"
           "  --seed N              seed the random source for a repeatable run\n"
           "  --now ISO-8601        start the clock at this UTC time (then it runs with the frames)\n"
           "  --script FILE         play a test script (see docs/scripts.md)\n"
           "  --screenshot FILE     write a PNG of the screen when the run ends\n"
           "  --exit-after SECONDS  end the run after this many seconds of game time\n"
           "  --autoplay N          play N levels by itself (headless or in a window, on fixed\n"
           "                        frames as fast as it can; with --seed) and\n"
           "                        check the game's rules; non-zero exit naming a broken rule\n"
           "  --preset NAME=VALUE   set a tuning preset for this run (DailyBonusChestFeature=1)\n"
           "  --verbose             print information lines of the log too\n"
           "  --full-redraw         draw every frame whole (the window normally shows only changes)\n"
           "  --help                print this text\n";
}
