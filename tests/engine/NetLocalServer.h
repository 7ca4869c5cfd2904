#pragma once
// Debian's cpp-httplib is a compiled library. Its pkg-config flags (which the
// build adds when it links the library) define CPPHTTPLIB_OPENSSL_SUPPORT;
// without them the server cannot be linked and the tests that need it skip.
#if defined(CPPHTTPLIB_OPENSSL_SUPPORT)
#define QUORVIX_TEST_HTTP_SERVER 1
#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

// A real cpp-httplib server on 127.0.0.1 and a free port, running on its own
// thread for the length of one test. Handlers are added before Start.
class NetLocalServer {
public:
    explicit NetLocalServer(std::unique_ptr<httplib::Server> own = std::make_unique<httplib::Server>())
        : server(std::move(own)) {
        // One request per connection, so stopping never waits for an idle one.
        server->set_keep_alive_max_count(1);
    }

    ~NetLocalServer() {
        server->stop();
        if (thread.joinable()) thread.join();
    }

    bool Start() {
        port = server->bind_to_any_port("127.0.0.1");
        if (port <= 0) return false;
        thread = std::thread([this] { server->listen_after_bind(); });
        for (int i = 0; i < 2000 && !server->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return server->is_running();
    }

    std::string Url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port) + path;
    }

    std::unique_ptr<httplib::Server> server;
    int port = 0;

private:
    std::thread thread;
};
#endif
