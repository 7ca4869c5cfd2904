#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "offers/WebViewProcess.h"

namespace {
// A stand-in helper: a shell script that answers as the real one would.
std::string Helper(const std::string& name, const std::string& body) {
    const auto path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".sh");
    std::ofstream(path) << "#!/bin/sh\n" << body;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path.string();
}

// Polls like the frame loop until `done` or a wall-clock limit.
bool PollUntil(WebViewProcess& view, const std::function<bool()>& done, double seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        view.Poll();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}
}  // namespace

// Escaped lines come back whole, in order; a flood is read a bounded amount
// per frame, so one frame never takes all of it.
TEST(WebViewProcessTest, ReadsEventsAndBoundsAFlood) {
    WebViewProcess view(Helper("webview-flood",
                               "echo initialized\n"
                               "printf '%s\\n' 'message {\"a\":\"line\\nbreak\"}'\n"
                               "i=0; while [ $i -lt 3000 ]; do echo \"message m$i\"; i=$((i+1)); done\n"
                               "cat > /dev/null\n"));
    std::vector<std::string> messages;
    view.OnMessage = [&](const std::string& m) { messages.push_back(m); };
    ASSERT_TRUE(PollUntil(view, [&] { return view.IsInitialized() && !messages.empty(); }));
    EXPECT_EQ(messages[0], "{\"a\":\"line\nbreak\"}");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const size_t before = messages.size();
    view.Poll();
    EXPECT_LE(messages.size() - before, static_cast<size_t>(WebViewProcess::MaxEventsPerFrame));
    EXPECT_FALSE(view.Failed());
}

// A helper that is missing, or that ends, is reported as failed.
TEST(WebViewProcessTest, MissingOrEndedHelperFails) {
    WebViewProcess missing("");
    EXPECT_TRUE(missing.Failed());
    WebViewProcess ends(Helper("webview-ends", "echo initialized\nexit 3\n"));
    EXPECT_TRUE(PollUntil(ends, [&] { return ends.Failed(); }));
}

// The real helper on the test's display: a local page posts a close message
// through the bridge, and a navigation to a file is refused.
TEST(WebViewProcessTest, RealHelperRelaysThePagesMessages) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs this under xvfb-run)";
    const std::string program = QUORVIX_BINARY_DIR "/quorvix-webview";
    if (access(program.c_str(), X_OK) != 0) GTEST_SKIP() << "the web view helper is not built (no WebKitGTK)";
    httplib::Server server;
    server.Get("/ui/webview", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content("<html><body>Offer " + request.get_param_value("placement") +
                                 "<script>Unity.call(JSON.stringify({type:'event',name:'close'}));</script></body></html>",
                             "text/html");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    WebViewProcess view(program);
    std::vector<std::string> messages;
    std::vector<std::string> hooked;
    view.OnMessage = [&](const std::string& m) { messages.push_back(m); };
    view.OnHooked = [&](const std::string& u) { hooked.push_back(u); };
    EXPECT_TRUE(PollUntil(view, [&] { return view.IsInitialized() || view.Failed(); }, 20));
    ASSERT_FALSE(view.Failed());
    view.SetVisibility(true);
    view.LoadURL("http://127.0.0.1:" + std::to_string(port) + "/ui/webview?placement=p1");
    EXPECT_TRUE(PollUntil(view, [&] { return !messages.empty(); }, 30));
    view.LoadURL("file:///etc/passwd");
    EXPECT_TRUE(PollUntil(view, [&] { return !hooked.empty(); }, 10));
    server.stop();
    serving.join();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], R"({"type":"event","name":"close"})");
    EXPECT_EQ(hooked, std::vector<std::string>{"file:///etc/passwd"});
}
