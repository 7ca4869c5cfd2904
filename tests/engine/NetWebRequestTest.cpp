/*
 * Sends real requests to cpp-httplib servers on the loopback address and checks downloads,
 * headers, redirects, failures, aborting and certificates. The handlers run on server threads,
 * while the requests advance on the test's thread as RunUntilDone steps the shared WebRequests
 * instance. Two gates let a test decide when a handler goes on: a promise for the second half of
 * the archive, and a flag with a condition variable for the silent path. Without the local server
 * the whole set is replaced by one skipped test.
 */
#include <gtest/gtest.h>

#include <map>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <mutex>

#include "engine/net/WebRequest.h"
#include "engine/net/WebRequests.h"
#include "tests/engine/NetLocalServer.h"

// POSIX leaves this declaration to the program. It must stay outside any namespace to name the C
// library's variable, which is handed to the child process below.
extern char** environ;

namespace fs = std::filesystem;
using Engine::WebRequest;
using Engine::WebResult;

#if defined(QUORVIX_TEST_HTTP_SERVER)

namespace {

// Steps the requests as the frame loop does until `request` is done; a
// request still running after a minute is a hang, not slowness.
void RunUntilDone(WebRequest& request, const std::function<void()>& eachStep = {}) {
    // The steady clock does not jump when the system time is changed, so the limit stays a real
    // minute.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!request.IsDone() && std::chrono::steady_clock::now() < giveUp) {
        Engine::WebRequests::Instance().Wait(5);
        Engine::WebRequests::Instance().Update();
        // Runs after Update, so it also sees the state after the step that finished the request.
        // The download test relies on this for its last progress value.
        if (eachStep) eachStep();
    }
    // A fatal assertion leaves only this helper, not the calling test, whose own checks still run
    // afterwards.
    ASSERT_TRUE(request.IsDone()) << "request never finished: " << request.Url();
}

// Reads in binary so the bytes compare exactly. A file that cannot be opened gives an empty
// string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs a program quietly with an argument vector and waits for it; its exit status.
int RunProgram(std::vector<std::string> arguments) {
    // The pointers refer into `arguments`, which is taken by value and lives until the function
    // returns. The list must end with a null pointer.
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // Looks the program up on the PATH and starts it without a shell, so spaces or quotes in an
    // argument need no escaping. Failure comes back as the return value, and then there is no
    // child to wait for.
    const int spawned = posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and gives -1, so callers can treat anything but
    // 0 as failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// Requests against a local server: one answer streamed in two halves, with
// the second half held back until the client has reported progress on the
// first; a failing path; a path that never answers; an echo of a header.
class NetWebRequest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X letters in place with a unique ending, so it needs a writable
        // string, and `folder` is taken from it only afterwards.
        std::string pattern = (fs::temp_directory_path() / "quorvix-net-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // Each letter lies 15 places after the last, as 7919 % 26 = 15, giving a, p, e, t and so
        // on. Varied content makes a lost or shifted piece show up in the comparison.
        for (size_t i = 0; i < 200000; ++i) payload += char('a' + (i * 7919) % 26);

        auto& server = *local.server;
        server.Get("/archive.zip", [this](const httplib::Request&, httplib::Response& response) {
            // Giving the total size up front sends a content length, which the client needs to
            // report progress as a fraction.
            response.set_content_provider(
                payload.size(), "application/zip",
                [this](size_t offset, size_t length, httplib::DataSink& sink) {
                    // Waits for the test to open the gate. The limit of 30 seconds lets the server
                    // thread end even when a failed test never opens it.
                    if (offset >= payload.size() / 2) secondHalf.wait_for(std::chrono::seconds(30));
                    // No write crosses the middle: at offset 0 with 200000 bytes asked for, only
                    // 100000 are sent, and the server calls again with offset 100000 for the rest.
                    const size_t end = offset < payload.size() / 2 ? payload.size() / 2 : payload.size();
                    sink.write(payload.data() + offset, std::min(length, end - offset));
                    return true;
                });
        });
        server.Get("/broken", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("server trouble", "text/plain");
        });
        server.Get("/silent", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(mutex);
            // The predicate covers a release that comes before the wait begins, as well as a
            // wake-up without a release.
            released.wait_for(lock, std::chrono::seconds(30), [this] { return releaseSilent; });
            response.set_content("too late", "text/plain");
        });
        server.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("Authentication"), "text/plain");
        });
        ASSERT_TRUE(local.Start());
    }

    // Must release the silent handler before the members are destroyed, because the server's
    // destructor joins its thread and would otherwise wait until the handler's 30 seconds are
    // over.
    void TearDown() override {
        {
            // Setting the flag under the mutex keeps the notification from falling between the
            // handler's check and its wait.
            std::lock_guard lock(mutex);
            releaseSilent = true;
        }
        released.notify_all();
        fs::remove_all(folder);
    }

    fs::path folder;
    std::string payload;
    std::promise<void> secondHalfGate;
    // Initialised from the promise above, so it must be declared after it. Being shared, it can be
    // waited on by repeated calls of the content provider.
    std::shared_future<void> secondHalf = secondHalfGate.get_future().share();
    std::mutex mutex;
    std::condition_variable released;
    bool releaseSilent = false;
    // Declared last so that it is destroyed first: its handlers use the members above, which must
    // outlive the server thread.
    NetLocalServer local;
};

TEST_F(NetWebRequest, StreamsIntoAFileWithProgressAndCallsBackOnTheMainThread) {
    const fs::path target = folder / "temp.zip";
    auto request = WebRequest::Get(local.Url("/archive.zip?rnd=Ab3x"));
    request->DownloadToFile(target);
    int callbacks = 0;
    std::thread::id callbackThread;
    request->OnComplete([&](WebRequest&) {
        ++callbacks;
        callbackThread = std::this_thread::get_id();
    });
    ASSERT_TRUE(request->Send());

    std::vector<float> progress;
    bool released = false;
    RunUntilDone(*request, [&] {
        progress.push_back(request->DownloadProgress());
        // Released once the whole first half is in, so the progress is seen
        // at one half however the first half's pieces arrive under load.
        if (!released && progress.back() >= 0.5f && !request->IsDone()) {
            released = true;
            secondHalfGate.set_value();
        }
    });
    EXPECT_EQ(request->Result(), WebResult::Success) << request->Error();
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(ReadFile(target), payload);
    EXPECT_TRUE(request->Text().empty());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    // Has to stop the test here: `released` is set only after a progress value was stored, so
    // passing also means that `progress` is not empty when back() is called below.
    ASSERT_TRUE(released) << "no progress was reported before the end";
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // With the second half held back, 100000 of 200000 bytes have arrived, so a value near 0.5
    // must have been seen.
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](float p) { return p >= 0.4f && p <= 0.6f; }));
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(Engine::WebRequests::Instance().ActiveCount(), 0u);
}

TEST_F(NetWebRequest, SendsItsHeadersAndKeepsTheBodyInMemory) {
    auto request = WebRequest::Get(local.Url("/echo"));
    request->SetRequestHeader("Authentication", std::string(64, 'f'));
    ASSERT_TRUE(request->Send());
    RunUntilDone(*request);
    EXPECT_EQ(request->Result(), WebResult::Success) << request->Error();
    EXPECT_EQ(request->Text(), std::string(64, 'f'));
}

// A request carrying an access token is never redirected, so the token
// cannot reach another host; a plain request follows the redirect.
TEST_F(NetWebRequest, ATokenIsNotCarriedAcrossARedirect) {
    NetLocalServer other;
    std::string tokenSeen;
    other.server->Get("/land", [&](const httplib::Request& req, httplib::Response& res) {
        tokenSeen = req.get_header_value("Authentication");
        res.set_content("landed", "text/plain");
    });
    ASSERT_TRUE(other.Start());
    NetLocalServer first;
    // The port is known only once the other server has started, so that server must be running
    // before the redirect to it is registered.
    const std::string target = other.Url("/land");
    first.server->Get("/away", [target](const httplib::Request&, httplib::Response& res) { res.set_redirect(target); });
    ASSERT_TRUE(first.Start());
    auto withToken = WebRequest::Get(first.Url("/away"));
    withToken->SetRequestHeader("Authentication", std::string(64, 'a'));
    ASSERT_TRUE(withToken->Send());
    RunUntilDone(*withToken);
    EXPECT_NE(withToken->Text(), "landed");
    // Checked before the plain request, which reaches the same handler and overwrites `tokenSeen`.
    EXPECT_TRUE(tokenSeen.empty());
    auto plain = WebRequest::Get(first.Url("/away"));
    ASSERT_TRUE(plain->Send());
    RunUntilDone(*plain);
    EXPECT_EQ(plain->Text(), "landed");
}

// Redirects lead only to https or to the same loopback host: plain http on
// another host (here "localhost" instead of 127.0.0.1), another scheme and
// endless redirects are refused with the reason, the target never asked.
TEST_F(NetWebRequest, RedirectsGoOnlyToHttpsOrTheSameLoopbackHost) {
    NetLocalServer other;
    int landed = 0;
    other.server->Get("/land", [&](const httplib::Request&, httplib::Response& res) {
        ++landed;
        res.set_content("landed", "text/plain");
    });
    ASSERT_TRUE(other.Start());
    const std::string otherPort = std::to_string(other.port);
    NetLocalServer first;
    // The first target uses the running server's real port, so a redirect followed by mistake
    // could land and be counted. The last path leads to itself and can end only through the limit
    // on redirects.
    const std::map<std::string, std::string> redirects = {
        {"/to-other-host", "http://localhost:" + otherPort + "/land"},
        {"/to-ftp", "ftp://127.0.0.1:" + otherPort + "/land"},
        {"/loop", "/loop"},
    };
    // Each handler copies its target, because `redirects` is destroyed before the server that
    // holds the handlers.
    for (const auto& [path, target] : redirects)
        first.server->Get(path, [target](const httplib::Request&, httplib::Response& res) { res.set_redirect(target); });
    ASSERT_TRUE(first.Start());
    const std::pair<std::string, std::string> refused[] = {
        {"/to-other-host", "http on another host is not followed"},
        {"/to-ftp", "ftp is not followed"},
        {"/loop", "more than 5 redirects"},
    };
    for (const auto& [path, reason] : refused) {
        const fs::path target = folder / "redirected.zip";
        auto request = WebRequest::Get(first.Url(path));
        request->DownloadToFile(target);
        ASSERT_TRUE(request->Send());
        RunUntilDone(*request);
        EXPECT_EQ(request->Result(), WebResult::ProtocolError) << path;
        EXPECT_NE(request->Error().find(reason), std::string::npos) << request->Error();
        EXPECT_FALSE(fs::exists(target)) << path;
    }
    EXPECT_EQ(landed, 0);
}

// Failures end the request with their kind, status and text, and leave no
// half-written download file behind.
TEST_F(NetWebRequest, FailuresAreReportedAndLeaveNoFile) {
    // A server is started and destroyed just to learn a port number on which nothing listens any
    // more, so connecting to it is refused.
    int closedPort = 0;
    {
        NetLocalServer closed;
        ASSERT_TRUE(closed.Start());
        closedPort = closed.port;
    }
    // A status of 0 means that no HTTP answer arrived. `errorText` is only a fragment, and
    // "onnect" leaves out the first letter so that either capitalisation matches.
    struct Case {
        std::string url;
        WebResult result;
        long status;
        const char* errorText;
    };
    const Case cases[] = {
        {local.Url("/broken"), WebResult::ProtocolError, 500, "500"},
        {local.Url("/silent"), WebResult::ConnectionError, 0, "Timeout"},
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/", WebResult::ConnectionError, 0, "onnect"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const fs::path target = folder / "temp.zip";
        auto request = WebRequest::Get(c.url);
        request->DownloadToFile(target);
        // Far shorter than the 30 seconds the silent path holds its answer, so that case ends by
        // timeout.
        request->SetTimeout(0.5);
        bool calledBack = false;
        request->OnComplete([&](WebRequest&) { calledBack = true; });
        ASSERT_TRUE(request->Send());
        RunUntilDone(*request);
        EXPECT_EQ(request->Result(), c.result);
        EXPECT_EQ(request->ResponseCode(), c.status);
        EXPECT_NE(request->Error().find(c.errorText), std::string::npos) << request->Error();
        EXPECT_EQ(request->Error().find("127.0.0.1"), std::string::npos) << "the host is named: " << request->Error();
        // Stays at 0 even for the broken path, although that answer does carry a body.
        EXPECT_EQ(request->DownloadProgress(), 0.0f);
        EXPECT_TRUE(calledBack);
        EXPECT_FALSE(fs::exists(target));
    }
}

TEST_F(NetWebRequest, AbortStopsARunningRequestWithoutCallback) {
    auto request = WebRequest::Get(local.Url("/silent"));
    bool calledBack = false;
    request->OnComplete([&](WebRequest&) { calledBack = true; });
    ASSERT_TRUE(request->Send());
    // One step gets the request under way, so that Abort meets a running request.
    Engine::WebRequests::Instance().Update();
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "Request aborted");
    // Gives a callback that was still queued the chance to run, so the check below would catch it.
    Engine::WebRequests::Instance().Update();
    EXPECT_FALSE(calledBack);
    // An aborted request is finished for good and cannot be sent again.
    EXPECT_FALSE(request->Send());
    EXPECT_EQ(Engine::WebRequests::Instance().ActiveCount(), 0u);
}

// HTTPS checks the server's certificate: a self-signed one is refused.
TEST_F(NetWebRequest, HttpsRefusesAnUntrustedCertificate) {
    const fs::path key = folder / "key.pem", certificate = folder / "cert.pem";
    if (RunProgram({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key.string(), "-out",
                    certificate.string(), "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                    "subjectAltName=IP:127.0.0.1"}) != 0)
        GTEST_SKIP() << "openssl cannot make a test certificate";
    NetLocalServer secure(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str()));
    secure.server->Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("secret", "text/plain");
    });
    ASSERT_TRUE(secure.Start());
    auto request = WebRequest::Get(secure.Url("/", "https"));
    ASSERT_TRUE(request->Send());
    RunUntilDone(*request);
    // The handshake fails before any HTTP answer exists, so this counts as a connection error and
    // not a protocol error.
    EXPECT_EQ(request->Result(), WebResult::ConnectionError);
    EXPECT_NE(request->Error().find("certificate"), std::string::npos) << request->Error();
    EXPECT_TRUE(request->Text().empty());
}

#else

// Keeps the suite visible as skipped in such a build. A plain TEST can use this name because the
// fixture class is not defined in this branch.
TEST(NetWebRequest, NeedsTheLocalHttpServer) {
    GTEST_SKIP() << "the build does not link cpp-httplib (its pkg-config flags), so no local server";
}

#endif
