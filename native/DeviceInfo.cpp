/*
 * Collects short texts about the program and the machine, each with a fallback for when the build
 * or the system gives no answer.
 */
#include "native/DeviceInfo.h"

#include <sys/utsname.h>

#include <fstream>
#include <string>

std::string DeviceInfo::ProductName() { return "Quorvix"; }

std::string DeviceInfo::AppVersion() {
#ifdef QUORVIX_VERSION
    return QUORVIX_VERSION;
#else
    return "1.0";
#endif
}

std::string DeviceInfo::OperatingSystem() {
    std::string result;
    utsname names{};
    if (uname(&names) == 0) result = std::string(names.sysname) + " " + names.release;
    // The distribution's own name, when the system says it.
    std::ifstream release("/etc/os-release");
    std::string line;
    while (std::getline(release, line)) {
        if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
        // 12 is the length of "PRETTY_NAME=".
        std::string name = line.substr(12);
        // Quotes around the value are optional in os-release; the size check keeps a single quote
        // character from counting as both ends.
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
        // The name stands alone if uname failed, and otherwise follows the kernel name and release
        // in parentheses.
        if (result.empty()) result = name;
        else result += " (" + name + ")";
        break;
    }
    return result.empty() ? "unknown" : result;
}

std::string DeviceInfo::DeviceModel() {
    utsname names{};
    if (uname(&names) != 0) return "desktop";
    return std::string(names.machine) + " desktop";
}
