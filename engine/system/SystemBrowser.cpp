/*
 * Checks an address by its text alone and passes accepted ones, unchanged, to the current desktop
 * platform's opener; false covers both a refusal and a failed opening.
 */
#include "engine/system/SystemBrowser.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/system/DesktopPlatform.h"

namespace Engine {

bool SystemBrowser::IsWebAddress(const std::string& address) {
    const auto colon = address.find("://");
    if (colon == std::string::npos) return false;
    std::string scheme = address.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (scheme != "http" && scheme != "https") return false;
    const auto hostStart = colon + 3;
    const auto hostEnd = address.find_first_of("/?#", hostStart);
    const std::string host = address.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
    if (host.empty() || host.front() == ':' || host.front() == '@') return false;
    // No control characters or blanks anywhere: an opener must get one plain address.
    return std::none_of(address.begin(), address.end(),
                        [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

bool SystemBrowser::Open(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Warning("Refused to open an address that is not an http or https page: " + address);
        return false;
    }
    return DesktopPlatform::Current().openAddress(address);
}

}  // namespace Engine
