#pragma once
#include <functional>
#include <string>

// The game's own log wrapper: passes messages to the engine's log while
// Active, and drops them otherwise. Active is true from launch until the game
// preset sets it from DISPLAY_LOG, so early messages always pass.
class Debug {
public:
    static inline bool Active = true;
    // Told every line written while logging is on (the in-game log panel listens).
    static inline std::function<void(const std::string&)> Listener;

    static void Log(const std::string& msg);
    static void Log(const std::string& msg, const std::string& context);
    static void LogWarning(const std::string& message);
    static void LogWarning(const std::string& message, const std::string& context);
    static void LogError(const std::string& message);
    static void LogError(const std::string& message, const std::string& context);

private:
    static void Tell(const std::string& line);
    static std::string WithContext(const std::string& message, const std::string& context);
};
