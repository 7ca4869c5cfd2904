/*
 * Writes messages to standard error behind a level prefix, through one shared helper. Info
 * messages pass only while an atomic flag is set, so threads can switch and read it without a data
 * race.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>

namespace Engine {

namespace {
std::atomic<bool> verboseLogging{false};

void Write(const char* level, const std::string& message) {
    std::fprintf(stderr, "[quorvix] %s: %s\n", level, message.c_str());
}
}  // namespace

void Log::Info(const std::string& message) {
    if (verboseLogging) Write("info", message);
}

void Log::Warning(const std::string& message) { Write("warning", message); }

void Log::Error(const std::string& message) { Write("error", message); }

void Log::SetVerbose(bool verbose) { verboseLogging = verbose; }

bool Log::Verbose() { return verboseLogging; }

}  // namespace Engine
