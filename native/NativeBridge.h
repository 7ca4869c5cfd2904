#pragma once
#include <memory>

#include "native/INativeMethods.h"

// Hands out the native-methods implementation of the platform the game runs
// on: the plug-in calls on Android, the desktop one on Linux, the empty one
// elsewhere. Made on first use, the same one afterwards.
class NativeBridge {
public:
    static INativeMethods& Methods();
    // Replaces the implementation (tests); nullptr goes back to the platform's.
    static void Replace(std::unique_ptr<INativeMethods> methods);

private:
    static std::unique_ptr<INativeMethods> _instance;
};
