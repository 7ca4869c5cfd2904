/*
 * Looks through the interface list of getifaddrs for one that is up, running and not loopback,
 * unless the atomic override already answers false.
 */
#include "engine/system/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>

namespace Engine {

namespace {
std::atomic<bool> forcedOffline{false};
}

bool Reachability::HasNetwork() {
    if (forcedOffline) return false;
    ifaddrs* list = nullptr;
    // A failed query counts as having no network.
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr) continue;
        const unsigned flags = entry->ifa_flags;
        if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) {
            up = true;
            // Leaves only the loop, so the list is still freed below.
            break;
        }
    }
    freeifaddrs(list);
    return up;
}

void Reachability::SetForcedOffline(bool offline) { forcedOffline = offline; }

bool Reachability::ForcedOffline() { return forcedOffline; }

}  // namespace Engine
