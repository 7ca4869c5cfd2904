#pragma once
#include <functional>
#include <string>

namespace Engine {

// The few desktop services the game uses beyond its window: a message box, the
// clipboard and the system's opener for addresses. The game's run sets them
// up for its window (SDL); a headless run only logs what it would do; tests
// put recorders in their place.
struct DesktopPlatform {
    std::function<void(const std::string& title, const std::string& message)> showMessage;
    std::function<void(const std::string& text)> setClipboard;
    // Opens an address with the system's handler; false when that failed.
    std::function<bool(const std::string& address)> openAddress;

    // The services of this run: the ones put in place by Override, else
    // SDL's while a window is open, else logging ones.
    static DesktopPlatform& Current();
    // Puts `platform` in place of the run's own (tests); nullptr takes it back.
    static void Override(DesktopPlatform* platform);
    // SDL's services (a real window is open).
    static DesktopPlatform Sdl();
    // Logging ones (headless runs).
    static DesktopPlatform Logging();
};

}  // namespace Engine
