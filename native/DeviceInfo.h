#pragma once
#include <string>

// What the help mail says about the program and the machine it runs on.
class DeviceInfo {
public:
    static std::string ProductName();
    static std::string AppVersion();
    // The operating system, e.g. "Linux 6.1.0-18-amd64 (Debian GNU/Linux 12 (bookworm))".
    static std::string OperatingSystem();
    // The machine, e.g. "x86_64 desktop".
    static std::string DeviceModel();
};
