/*
 * Writes debug messages to the engine log at the matching level and then hands the same text to
 * Listener. The logging methods check Active first, so with it off neither the log nor the
 * listener gets anything.
 */
#include "foundation/log/Debug.h"

#include "engine/core/Log.h"

// Hands a written line to the listener; a listener that logs again is not re-entered.
void Debug::Tell(const std::string& line) {
    // Static, so it is shared by all calls: a line logged from inside the listener still reaches
    // the engine log but is not handed back, which could recurse without end.
    static bool telling = false;
    if (!Listener || telling) return;
    telling = true;
    Listener(line);
    telling = false;
}

std::string Debug::WithContext(const std::string& message, const std::string& context) {
    // The message "saved" with the context "Shop" becomes "saved [Shop]".
    return message + " [" + context + "]";
}

void Debug::Log(const std::string& msg) {
    if (!Active) return;
    Engine::Log::Info(msg);
    Tell(msg);
}

void Debug::Log(const std::string& msg, const std::string& context) {
    if (!Active) return;
    Engine::Log::Info(WithContext(msg, context));
    Tell(WithContext(msg, context));
}

void Debug::LogWarning(const std::string& message) {
    if (!Active) return;
    Engine::Log::Warning(message);
    Tell(message);
}

void Debug::LogWarning(const std::string& message, const std::string& context) {
    if (!Active) return;
    Engine::Log::Warning(WithContext(message, context));
    Tell(WithContext(message, context));
}

void Debug::LogError(const std::string& message) {
    if (!Active) return;
    Engine::Log::Error(message);
    Tell(message);
}

void Debug::LogError(const std::string& message, const std::string& context) {
    if (!Active) return;
    Engine::Log::Error(WithContext(message, context));
    Tell(WithContext(message, context));
}
