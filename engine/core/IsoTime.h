#pragma once
#include <chrono>
#include <optional>
#include <string>

namespace Engine {

// ISO-8601 UTC times as the command line and scripts give them:
// "2026-12-23T08:00:00Z" (seconds, fraction and the Z optional; an offset
// such as "+02:00" is applied).
class IsoTime {
public:
    using UtcTime = std::chrono::system_clock::time_point;
    static std::optional<UtcTime> Parse(const std::string& text);
    static std::string Format(UtcTime time);
};

}  // namespace Engine
