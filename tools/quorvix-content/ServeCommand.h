#pragma once
#include <filesystem>
#include <string>

// `quorvix-content serve DIR --port N [--token-file F]`: a local content
// server for a catalogue built by `build`, bound to 127.0.0.1 only. It answers
// the category list request ("/api/assets/quorvix?app_folder=quorvix&rnd=...",
// only with the right "Authentication" header, else 401) and the archive
// paths of the object-storage host, from DIR/server. The access token comes
// from the token file, else from the settings; it is never printed. Port 0
// takes any free port. Prints the address it listens on and one line per
// request; stops on SIGINT or SIGTERM.
class ServeCommand {
public:
    static int Run(const std::filesystem::path& built, int port, const std::string& tokenFile);

    // Whether `token` has the form of an access token: 64 lower-case hex digits.
    static bool IsAccessToken(const std::string& token);
};
