/*
 * Serves a built catalogue over HTTP on the loopback address until a signal arrives. Run settles
 * the token and checks the files, registers the routes, blocks the stop signals, binds, and only
 * then starts the stopping thread and listens; that order matters. The list and configuration
 * routes compare the request's token before anything else, and files are read again for each
 * request. Handlers use Run's locals by reference, which works because Run does not return before
 * listening has ended. Exit code 2 means the server never started, 1 that listening failed.
 */
#include "tools/quorvix-content/ServeCommand.h"

#include <csignal>
#include <fstream>
#include <iostream>
#include <iterator>
#include <regex>
#include <thread>

#include "engine/files/Settings.h"
#include "tools/quorvix-content/ContentLayout.h"
#include "tools/quorvix-content/LocalHttp.h"

namespace fs = std::filesystem;

// The length test also refuses an empty text, in which find_first_not_of finds nothing to object
// to.
bool ServeCommand::IsAccessToken(const std::string& token) {
    return token.size() == 64 && token.find_first_not_of("0123456789abcdef") == std::string::npos;
}

#if defined(QUORVIX_LOCAL_HTTP)

namespace {

std::string ReadTokenFile(const std::string& path, bool& readable) {
    std::ifstream in(path, std::ios::binary);
    // Taken after opening and before reading: an empty file counts as readable and is then refused
    // for the form of its token.
    readable = bool(in);
    std::string token;
    // Only the first line counts, and the loop below drops a carriage return or blanks left at its
    // end by an editor.
    std::getline(in, token);
    while (!token.empty() && (token.back() == '\r' || token.back() == ' ' || token.back() == '\t')) token.pop_back();
    return token;
}

// Compares without stopping at the first difference, so the answer time says
// nothing about how much of a guessed token was right.
bool SameToken(const std::string& given, const std::string& expected) {
    // Leaving early on length gives away nothing useful, as the expected token always has 64
    // characters by the time requests are answered.
    if (given.size() != expected.size()) return false;
    unsigned char difference = 0;
    for (size_t i = 0; i < given.size(); ++i) difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
    return difference == 0;
}

bool ReadFile(const fs::path& path, std::string& bytes) {
    std::error_code ec;
    // A folder can be opened as a stream on some systems, so the file kind is tested first.
    if (!fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

int ServeCommand::Run(const fs::path& built, int port, const std::string& tokenFile, const std::string& configFile) {
    std::string token;
    if (!tokenFile.empty()) {
        bool readable = false;
        token = ReadTokenFile(tokenFile, readable);
        if (!readable) {
            std::cerr << "cannot read the token file " << tokenFile << "\n";
            return 2;
        }
    } else {
        // Needs the settings loaded beforehand, which main does before it picks a command.
        token = Engine::Settings::Instance().Text("AccessToken");
    }
    if (!IsAccessToken(token)) {
        // Names where the token came from, not its text.
        std::cerr << "the access token (from " << (tokenFile.empty() ? "the setting AccessToken" : tokenFile)
                  << ") must be 64 lower-case hexadecimal characters\n";
        return 2;
    }
    const fs::path root = ContentLayout::ServerRoot(built);
    std::error_code ec;
    if (!fs::is_regular_file(root / ContentLayout::ServerList(), ec)) {
        std::cerr << built.string() << " holds no built server catalogue (run quorvix-content build first)\n";
        return 2;
    }

    if (!configFile.empty() && !fs::is_regular_file(configFile, ec)) {
        std::cerr << "cannot read the configuration file " << configFile << "\n";
        return 2;
    }

    httplib::Server server;
    // One request per connection, so an idle client does not hold a worker thread between
    // requests.
    server.set_keep_alive_max_count(1);
    // Prints the path without query or headers, which keeps the token out of the log.
    server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
        std::cout << request.method << " " << request.path << " " << response.status << std::endl;
    });
    server.Get("/" + ContentLayout::ServerList(), [&](const httplib::Request& request, httplib::Response& response) {
        if (!request.has_header("Authentication") || !SameToken(request.get_header_value("Authentication"), token)) {
            response.status = 401;
            response.set_content("{\"error\":\"unauthorized\"}", "application/json");
            return;
        }
        // An absent parameter reads as an empty text and gets the same 404 as a wrong one.
        if (request.get_param_value("app_folder") != "quorvix") {
            response.status = 404;
            return;
        }
        std::string list;
        if (!ReadFile(root / ContentLayout::ServerList(), list)) {
            response.status = 500;
            return;
        }
        response.set_content(list, "application/json");
    });
    if (!configFile.empty()) {
        server.Get(ConfigPath, [&](const httplib::Request& request, httplib::Response& response) {
            if (!request.has_header("Authentication") || !SameToken(request.get_header_value("Authentication"), token)) {
                response.status = 401;
                response.set_content("{\"error\":\"unauthorized\"}", "application/json");
                return;
            }
            std::error_code sizeError;
            const auto size = fs::file_size(configFile, sizeError);
            std::string document;
            // The size is looked at before reading, so a huge file is not loaded, and again
            // afterwards because the file may have grown in between. The client sees just the 500;
            // the reason goes to standard error.
            if (sizeError || size > MaxConfigBytes || !ReadFile(configFile, document) || document.size() > MaxConfigBytes) {
                std::cerr << "the configuration file " << configFile << " is missing, unreadable or over "
                          << MaxConfigBytes << " bytes\n";
                response.status = 500;
                return;
            }
            response.set_content(document, "application/json");
        });
    }
    // Archive paths: only the two shapes the game asks for, each mapped onto
    // a file under the server folder; nothing else of the disk is reachable.
    const std::string storage = "/" + ContentLayout::StorageFolder();
    const auto sendArchive = [root](const std::string& relative, httplib::Response& response) {
        std::string bytes;
        if (!ReadFile(root / relative, bytes)) {
            response.status = 404;
            return;
        }
        response.set_content(bytes, "application/zip");
    };
    server.Get(storage + "/icons\\.zip", [&, sendArchive](const httplib::Request&, httplib::Response& response) {
        sendArchive(ContentLayout::ServerIcons(), response);
    });
    // Neither group admits a dot or a slash, so ".." cannot form a path out of the folder. For
    // "/12/history.zip" below the storage path, matches[1] is "12" and matches[2] is "history";
    // matches[0] would be the whole path.
    server.Get(storage + "/([0-9]+)/([A-Za-z0-9_-]+)\\.zip",
               [&, sendArchive](const httplib::Request& request, httplib::Response& response) {
                   sendArchive(ContentLayout::StorageFolder() + "/" + request.matches[1].str() + "/" +
                                   request.matches[2].str() + ".zip",
                               response);
               });

    // SIGINT and SIGTERM are taken by one waiting thread that stops the server.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before any thread starts, since new threads inherit the mask. A thread with these
    // signals unblocked could take one, and its default action would end the process instead of
    // waking sigwait.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Both ways end in one number: the port the system chose for 0, the given port when binding
    // worked, or -1. Binding comes before the thread starts, because returning with an unjoined
    // std::thread would terminate the program.
    const int bound = port == 0 ? server.bind_to_any_port("127.0.0.1") : (server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) {
        std::cerr << "cannot listen on 127.0.0.1:" << port << "\n";
        return 2;
    }
    std::thread stopper([&] {
        int received = 0;
        sigwait(&stopSignals, &received);
        // Makes listen_after_bind return in the main thread.
        server.stop();
    });
    std::cout << "Serving " << built.string() << " on http://127.0.0.1:" << bound << std::endl;
    const bool listened = server.listen_after_bind();
    // Wake the stopper when the server ended on its own.
    if (stopper.joinable()) {
        // Without this, join would wait for ever on a sigwait that no signal reaches. SIGTERM is
        // blocked in that thread, so it is handed to sigwait and does not end the process.
        pthread_kill(stopper.native_handle(), SIGTERM);
        stopper.join();
    }
    return listened ? 0 : 1;
}

#else

// Keeps the command linkable without the library; it returns 2, like a server that could not
// start.
int ServeCommand::Run(const fs::path&, int, const std::string&, const std::string&) {
    std::cerr << "serve is not part of this build: it needs the cpp-httplib library linked "
                 "(pkg-config cpp-httplib)\n";
    return 2;
}

#endif
