#pragma once
#include <sys/types.h>

#include <deque>
#include <memory>
#include <string>

#include "offers/WebView.h"

// The desktop web view: the helper program quorvix-webview (a borderless
// WebKit window kept over the game window) driven through its standard input
// and read through its standard output, one line each way. Reading is
// bounded per frame, so a page that floods messages never holds up a frame;
// a helper that is missing, ends or stays silent is reported as failed.
class WebViewProcess : public WebView {
public:
    // Starts the helper at `program`; Failed() tells if that did not work.
    explicit WebViewProcess(const std::string& program);
    ~WebViewProcess() override;

    // The helper next to the game's program, or on the PATH; empty when there is none.
    static std::string FindProgram();

    bool IsInitialized() const override { return initialized_; }
    bool Failed() const override { return failed_; }
    void SetMargins(int left, int top, int right, int bottom) override;
    void SetTextZoom(int percent) override {}
    void SetVisibility(bool visible) override;
    void SetInteractionEnabled(bool enabled) override {}
    void EvaluateJS(const std::string& script) override;
    void LoadURL(const std::string& url) override;
    void Poll() override;

    // Bounds on what one frame reads and how long one line may be.
    static constexpr size_t MaxBytesPerFrame = 64 * 1024;
    static constexpr size_t MaxLineBytes = 32 * 1024;
    static constexpr int MaxEventsPerFrame = 32;
    static constexpr size_t MaxQueuedEvents = 256;
    // How long the helper may take to say it is ready.
    static constexpr double StartTimeoutSeconds = 10;

private:
    void Send(const std::string& line);
    void Handle(const std::string& line);
    void Fail(const std::string& why);
    void PlaceOverGameWindow();

    pid_t pid_ = -1;
    int toHelper_ = -1;
    int fromHelper_ = -1;
    bool initialized_ = false;
    bool failed_ = false;
    bool skippingLongLine_ = false;
    double startedAt_ = 0;
    int margins_[4] = {0, 0, 0, 0};
    std::string pending_;
    std::deque<std::string> events_;
};
