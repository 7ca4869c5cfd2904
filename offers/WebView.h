#pragma once
#include <functional>
#include <string>

// An in-app web view laid over the game: it loads one page between margins of
// the game window, runs scripts in it and hands back what the page and the
// view report. The desktop one is a helper process (WebViewProcess); tests use
// a double that is fed messages directly.
class WebView {
public:
    virtual ~WebView() = default;

    // What the view reports; each is called on the main loop.
    std::function<void(const std::string&)> OnMessage;
    std::function<void(const std::string&)> OnError;
    std::function<void(const std::string&)> OnHttpError;
    std::function<void(const std::string&)> OnLoaded;
    std::function<void(const std::string&)> OnStarted;
    std::function<void(const std::string&)> OnHooked;
    std::function<void(const std::string&)> OnCookies;

    // Whether the view is ready for the calls below.
    virtual bool IsInitialized() const = 0;
    // Whether the view is gone for good (its process ended); nothing more comes.
    virtual bool Failed() const = 0;
    // Margins from the game window's edges, in screen pixels.
    virtual void SetMargins(int left, int top, int right, int bottom) = 0;
    virtual void SetTextZoom(int percent) = 0;
    virtual void SetVisibility(bool visible) = 0;
    virtual void SetInteractionEnabled(bool enabled) = 0;
    virtual void EvaluateJS(const std::string& script) = 0;
    virtual void LoadURL(const std::string& url) = 0;
    // Reads what the view reported since the last frame and calls the handlers.
    virtual void Poll() = 0;
};
