/*
 * Each method tests Active at the moment of the call, so switching it takes effect from the next
 * message, and a dropped message is not kept for later. The forms with a context build their text
 * only when the message will pass: "saved" with context "Shop" is logged as "saved [Shop]".
 */
#include "foundation/log/Debug.h"

#include "engine/core/Log.h"

std::string Debug::WithContext(const std::string& message, const std::string& context) {
    return message + " [" + context + "]";
}

void Debug::Log(const std::string& msg) {
    if (Active) Engine::Log::Info(msg);
}

void Debug::Log(const std::string& msg, const std::string& context) {
    if (Active) Engine::Log::Info(WithContext(msg, context));
}

void Debug::LogWarning(const std::string& message) {
    if (Active) Engine::Log::Warning(message);
}

void Debug::LogWarning(const std::string& message, const std::string& context) {
    if (Active) Engine::Log::Warning(WithContext(message, context));
}

void Debug::LogError(const std::string& message) {
    if (Active) Engine::Log::Error(message);
}

void Debug::LogError(const std::string& message, const std::string& context) {
    if (Active) Engine::Log::Error(WithContext(message, context));
}
