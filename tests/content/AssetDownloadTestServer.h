#pragma once
#include "tests/engine/NetLocalServer.h"

#if defined(QUORVIX_TEST_HTTP_SERVER)
#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A content server and storage host on 127.0.0.1 for one test, answering the
// game's three request shapes from what the test put in: the category list
// (only with the right "Authentication" header), category archives by
// "Index/Key" and the icon archive. A path can be made to fail a number of
// times with a status, or to hold its answer until the test ends.
class AssetDownloadTestServer {
public:
    static constexpr const char* ArchiveFolder = "/quorvix-externaldata/qvx-static-assets/quorvix/";

    explicit AssetDownloadTestServer(std::string token) : token_(std::move(token)) {
        auto& server = *local_.server;
        server.Get("/api/assets/quorvix", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            if (request.get_header_value("Authentication") != token_) {
                response.status = 401;
                return;
            }
            Answer("list", list_, response);
        });
        server.Get(std::string(ArchiveFolder) + "icons\\.zip",
                   [this](const httplib::Request& request, httplib::Response& response) {
                       Record(request);
                       Answer("icons", Lookup("icons"), response);
                   });
        server.Get(std::string(ArchiveFolder) + "([0-9]+)/([A-Za-z0-9_]+)\\.zip",
                   [this](const httplib::Request& request, httplib::Response& response) {
                       Record(request);
                       const std::string name = request.matches[1].str() + "/" + request.matches[2].str();
                       Answer(name, Lookup(name), response);
                   });
    }

    ~AssetDownloadTestServer() { ReleaseHeldAnswers(); }

    bool Start() { return local_.Start(); }
    // The base address to put in the ContentHost and StorageHost settings.
    std::string Base() const { return local_.Url(""); }

    void SetList(std::string body) {
        std::lock_guard lock(mutex_);
        list_ = std::move(body);
    }
    // "Index/Key" or "icons".
    void SetArchive(const std::string& name, std::string bytes) {
        std::lock_guard lock(mutex_);
        archives_[name] = std::move(bytes);
    }
    // The next `times` answers of `name` ("list", "icons", "Index/Key") carry `status`.
    void FailNext(const std::string& name, int times, int status = 500) {
        std::lock_guard lock(mutex_);
        failures_[name] = {times, status};
    }
    // Answers of `name` come in four parts a little apart, so the client
    // sees the download progress on its way.
    void Trickle(const std::string& name) {
        std::lock_guard lock(mutex_);
        trickled_.push_back(name);
    }
    // Answers of `name` wait until the test ends: a server that never answers.
    void Hold(const std::string& name) {
        std::lock_guard lock(mutex_);
        held_.push_back(name);
    }
    void ReleaseHeldAnswers() {
        std::lock_guard lock(mutex_);
        released_ = true;
        release_.notify_all();
    }

    // Requests seen, as "path?query" texts, in order.
    std::vector<std::string> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    int CountOf(const std::string& pathPart) const {
        int count = 0;
        for (const auto& request : Requests())
            if (request.find(pathPart) != std::string::npos) ++count;
        return count;
    }
    // The "Authentication" header values of the list requests.
    std::vector<std::string> ListTokens() const {
        std::lock_guard lock(mutex_);
        return listTokens_;
    }

private:
    void Record(const httplib::Request& request) {
        std::lock_guard lock(mutex_);
        std::string query;
        for (const auto& [key, value] : request.params) query += (query.empty() ? "?" : "&") + key + "=" + value;
        requests_.push_back(request.path + query);
        if (request.path == "/api/assets/quorvix") listTokens_.push_back(request.get_header_value("Authentication"));
    }

    std::string Lookup(const std::string& name) {
        std::lock_guard lock(mutex_);
        auto found = archives_.find(name);
        return found == archives_.end() ? std::string() : found->second;
    }

    void Answer(const std::string& name, const std::string& body, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        if (std::find(held_.begin(), held_.end(), name) != held_.end()) {
            release_.wait(lock, [this] { return released_; });
            response.status = 503;
            return;
        }
        if (auto failure = failures_.find(name); failure != failures_.end() && failure->second.first > 0) {
            --failure->second.first;
            response.status = failure->second.second;
            response.set_content("server error", "text/plain");
            return;
        }
        if (body.empty()) {
            response.status = 404;
            return;
        }
        if (std::find(trickled_.begin(), trickled_.end(), name) != trickled_.end()) {
            response.set_content_provider(body.size(), "application/zip",
                                          [body](size_t offset, size_t, httplib::DataSink& sink) {
                                              const size_t part = body.size() / 4 + 1;
                                              std::this_thread::sleep_for(std::chrono::milliseconds(40));
                                              sink.write(body.data() + offset, std::min(part, body.size() - offset));
                                              return true;
                                          });
            return;
        }
        response.set_content(body, name == "list" ? "application/json" : "application/zip");
    }

    std::string token_;
    mutable std::mutex mutex_;
    std::condition_variable release_;
    bool released_ = false;
    std::string list_;
    std::map<std::string, std::string> archives_;
    std::map<std::string, std::pair<int, int>> failures_;
    std::vector<std::string> held_;
    std::vector<std::string> trickled_;
    std::vector<std::string> requests_;
    std::vector<std::string> listTokens_;
    // Last, so the server thread has stopped before the state above goes.
    NetLocalServer local_;
};
#endif
