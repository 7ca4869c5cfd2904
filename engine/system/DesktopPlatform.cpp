/*
 * Chooses which set of desktop services a caller gets and builds the two sets, one calling SDL and
 * one only writing to the log. An override wins over both; otherwise each call to Current chooses
 * again from the run's present state.
 */
#include "engine/system/DesktopPlatform.h"

#include <SDL.h>

#include "engine/app/App.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {
// Not owned: the object given to Override must outlive its use here, until another call replaces
// it.
DesktopPlatform* overridden = nullptr;
}

DesktopPlatform& DesktopPlatform::Current() {
    if (overridden) return *overridden;
    // Both sets are built once and kept, so returned references stay valid when the choice
    // changes.
    static DesktopPlatform sdl = Sdl();
    static DesktopPlatform logging = Logging();
    // A call made before SDL's video starts gets the logging set, a later one SDL's; headless wins
    // even with video running.
    const bool windowed = !App::Instance().Headless() && SDL_WasInit(SDL_INIT_VIDEO) != 0;
    return windowed ? sdl : logging;
}

void DesktopPlatform::Override(DesktopPlatform* platform) { overridden = platform; }

DesktopPlatform DesktopPlatform::Sdl() {
    DesktopPlatform platform;
    platform.showMessage = [](const std::string& title, const std::string& message) {
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr) != 0)
            Log::Error("Alert could not be shown: " + std::string(SDL_GetError()));
    };
    platform.setClipboard = [](const std::string& text) {
        if (SDL_SetClipboardText(text.c_str()) != 0)
            Log::Error("Clipboard could not be set: " + std::string(SDL_GetError()));
    };
    platform.openAddress = [](const std::string& address) {
        // SDL answers 0 for success, which becomes true here.
        if (SDL_OpenURL(address.c_str()) == 0) return true;
        Log::Error("The address could not be opened: " + std::string(SDL_GetError()));
        return false;
    };
    return platform;
}

DesktopPlatform DesktopPlatform::Logging() {
    DesktopPlatform platform;
    platform.showMessage = [](const std::string& title, const std::string& message) {
        Log::Info("Alert: " + title + ": " + message);
    };
    platform.setClipboard = [](const std::string& text) { Log::Info("Clipboard: " + text); };
    platform.openAddress = [](const std::string& address) {
        Log::Info("Open address (headless, not opened): " + address);
        // Reports success so that callers go on as if the page had opened.
        return true;
    };
    return platform;
}

}  // namespace Engine
