#pragma once
#include <string>

namespace Engine {

// Opens web addresses in the player's browser. Only http and https addresses
// with a host are opened: anything else (a file, a script, another app's
// scheme) coming from a page or a setting is refused and logged.
class SystemBrowser {
public:
    static bool IsWebAddress(const std::string& address);
    // Opens the address; false when it was refused or could not be opened.
    static bool Open(const std::string& address);
};

}  // namespace Engine
