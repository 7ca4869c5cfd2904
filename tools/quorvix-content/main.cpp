// quorvix-content: builds, checks and serves the game's category content.
#include <charconv>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/files/PathCheck.h"
#include "engine/files/Settings.h"
#include "foundation/log/Debug.h"
#include "tools/quorvix-content/BuildCommand.h"
#include "tools/quorvix-content/CatalogueLintCommand.h"
#include "tools/quorvix-content/FlagsCommand.h"
#include "tools/quorvix-content/ServeCommand.h"
#include "tools/quorvix-content/ValidateCommand.h"

namespace {

// Fail prints this to standard error after its message; Help puts it before the content rules.
const char* Usage =
    "usage:\n"
    "  quorvix-content build SRC OUT [--key N] [--settings FILE]\n"
    "      makes the built-in resources (OUT/builtin) and the server files (OUT/server)\n"
    "      from the catalogue folder SRC\n"
    "  quorvix-content validate DIR [--key N] [--settings FILE]\n"
    "      checks a built catalogue and lists every problem; given the catalogue source folder\n"
    "      itself (category folders), reads it as build does and runs the content checks below\n"
    "  quorvix-content flags DIR\n"
    "      summarises the questions a player reported (DIR: the game's data folder)\n"
    "  quorvix-content serve DIR --port N [--token-file FILE] [--config FILE] [--settings FILE]\n"
    "      serves a built catalogue on 127.0.0.1 (port 0: any free port); with --config,\n"
    "      also the remote configuration document FILE at /api/config/quorvix\n"
    "--key N is the question-file key byte (default: the setting QuestionKeyByte).\n";

// The full help: the usage and what each content check means.
std::string Help() { return std::string(Usage) + CatalogueLintCommand::Rules; }

// The words of a command line: its positional arguments and its --options.
struct Arguments {
    // In command-line order, without the program name and the command.
    std::vector<std::string> positional;
    // Keyed with the dashes, as in "--port"; an option given twice keeps its last value.
    std::map<std::string, std::string> options;
};

// Splits the words after the command. "serve out --port 8080" gives the positional "out" and
// "--port" mapped to "8080". Options are known by name only, not by command, so "flags DIR --port
// 1" parses and the port is ignored.
std::optional<Arguments> Parse(int argc, char** argv, std::string& error) {
    Arguments arguments;
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        // Only a leading "--" marks an option, so a word such as "-x" is taken as positional.
        if (word.rfind("--", 0) != 0) {
            arguments.positional.push_back(word);
            continue;
        }
        if (word != "--key" && word != "--settings" && word != "--port" && word != "--token-file" &&
            word != "--config") {
            error = "unknown option " + word;
            return std::nullopt;
        }
        if (i + 1 >= argc) {
            error = word + " needs a value";
            return std::nullopt;
        }
        // The next word is taken as the value whatever it looks like, even if it starts with "--";
        // the increment keeps it from being read again as a word of its own.
        arguments.options[word] = argv[++i];
    }
    return arguments;
}

// The whole text must be a decimal number: "80x" stops before its end, an empty text has no digits
// and a value too large for long long fails, all giving nullopt. A minus sign is accepted, so
// callers check the range themselves.
std::optional<long long> Number(const std::string& text) {
    long long value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A path that cannot be used as given: its reason, and exit 1.
int PathProblem(const std::string& reason) {
    std::cerr << "quorvix-content: " << reason << "\n";
    return 1;
}

// For a command line that is wrong in itself: prints the usage too and gives exit code 2, where
// PathProblem prints the reason alone and gives 1.
int Fail(const std::string& message) {
    std::cerr << "quorvix-content: " << message << "\n" << Usage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Handled before parsing and settings, so help works even with a broken settings file. With no
    // command the same text appears, but the exit code is 2.
    if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
        std::cout << Help();
        return argc < 2 ? 2 : 0;
    }
    const std::string command = argv[1];
    std::string error;
    const auto arguments = Parse(argc, argv, error);
    if (!arguments) return Fail(error);
    // An option left out and one given as an empty text look the same to the code below.
    const auto option = [&](const std::string& name) {
        auto found = arguments->options.find(name);
        return found == arguments->options.end() ? std::string() : found->second;
    };

    // Must come before the key is worked out and before serve runs, as both may take values from
    // the settings. A failure here stops every command, whether it uses a setting or not.
    if (!Engine::Settings::Instance().Load(option("--settings"), error)) return PathProblem(error);
    // The command line wins over the setting. The setting goes through text so both take the same
    // path; when it is absent, -1 comes out and the range test below refuses it.
    const auto key = Number(option("--key").empty() ? std::to_string(Engine::Settings::Instance().Integer(
                                                          "QuestionKeyByte", -1))
                                                    : option("--key"));
    const auto& positional = arguments->positional;

    if (command == "build" || command == "validate") {
        // Tested here and not above, so flags and serve run without a key. The range matters
        // because of the cast to uint8_t, which would quietly turn 300 into 44.
        if (!key || *key < 0 || *key > 255) return Fail("the key byte must be a number from 0 to 255");
        // Problems are printed as a list; the game readers' own log lines would repeat them.
        Debug::Active = false;
        if (command == "build") {
            if (positional.size() != 2) return Fail("build needs SRC and OUT");
            if (!Engine::PathCheck::IsReadableFolder(positional[0], error)) return PathProblem(error);
            // OUT may be absent, while SRC has to be a folder that can be read.
            if (!Engine::PathCheck::IsFolderOrAbsent(positional[1], error)) return PathProblem(error);
            return BuildCommand::Run(positional[0], positional[1], uint8_t(*key));
        }
        if (positional.size() != 1) return Fail("validate needs DIR");
        if (!Engine::PathCheck::IsReadableFolder(positional[0], error)) return PathProblem(error);
        // One command covers two kinds of folder: a catalogue source goes to the content checks,
        // anything else is treated as a built catalogue.
        if (CatalogueLintCommand::IsCatalogueSource(positional[0]))
            return CatalogueLintCommand::Run(positional[0], std::cout);
        return ValidateCommand::Run(positional[0], uint8_t(*key));
    }
    if (command == "flags") {
        if (positional.size() != 1) return Fail("flags needs DIR");
        if (!Engine::PathCheck::IsReadableFolder(positional[0], error)) return PathProblem(error);
        return FlagsCommand::Run(positional[0], std::cout);
    }
    if (command == "serve") {
        const auto port = Number(option("--port"));
        if (positional.size() != 1) return Fail("serve needs DIR");
        // A missing --port arrives as an empty text, which Number refuses, so it shares this
        // message with a port out of range.
        if (!port || *port < 0 || *port > 65535) return Fail("serve needs --port N (0 to 65535)");
        if (!Engine::PathCheck::IsReadableFolder(positional[0], error)) return PathProblem(error);
        std::string token;
        // The text read here is dropped, since ServeCommand::Run reads the file itself. Reading it
        // now reports a bad path as a path problem with exit code 1, before Run would return 2.
        if (!option("--token-file").empty() &&
            !Engine::PathCheck::ReadRegularFile(option("--token-file"), 4096, token, error))
            return PathProblem("the token file " + error);
        return ServeCommand::Run(positional[0], int(*port), option("--token-file"), option("--config"));
    }
    // Reached only when the options parsed and the settings loaded, so a mistake in those is
    // reported before an unknown command.
    return Fail("unknown command " + command);
}
