#pragma once
#include <filesystem>
#include <string>

// `quorvix-content serve DIR --port N [--token-file F]`: a local content
// server for a catalogue built by `build`, bound to 127.0.0.1 only. It answers
// the category list request ("/api/assets/quorvix?app_folder=quorvix&rnd=...",
// only with the right "Authentication" header, else 401) and the archive
// paths of the object-storage host, from DIR/server. With a configuration
// file it also answers "/api/config/quorvix" (same token rule) with that
// file, read afresh at each request so edits show at the next fetch; a file
// that is missing or over 1 MB answers 500. The access token comes
// from the token file, else from the settings; it is never printed. Port 0
// takes any free port. Prints the address it listens on and one line per
// request; stops on SIGINT or SIGTERM.
class ServeCommand {
public:
    static int Run(const std::filesystem::path& built, int port, const std::string& tokenFile,
                   const std::string& configFile = "");

    // The path of the configuration document.
    static constexpr const char* ConfigPath = "/api/config/quorvix";
    static constexpr std::size_t MaxConfigBytes = 1024 * 1024;

    // Whether `token` has the form of an access token: 64 lower-case hex digits.
    static bool IsAccessToken(const std::string& token);
};
