#pragma once

namespace Engine {

// Whether the device has a network: true when any network interface other
// than loopback is up. It can be forced off (--offline, the script's
// "offline true") for tests and for players who want to play without it.
class Reachability {
public:
    static bool HasNetwork();
    static void SetForcedOffline(bool offline);
    static bool ForcedOffline();
};

}  // namespace Engine
