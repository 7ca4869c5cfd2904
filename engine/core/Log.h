#pragma once
#include <string>

namespace Engine {

// The engine's own log: errors and warnings always reach standard error, so a
// damaged file or a failing server is never silent. Info lines are shown only
// when verbose logging is switched on.
class Log {
public:
    static void Info(const std::string& message);
    static void Warning(const std::string& message);
    static void Error(const std::string& message);

    static void SetVerbose(bool verbose);
    static bool Verbose();
};

}  // namespace Engine
