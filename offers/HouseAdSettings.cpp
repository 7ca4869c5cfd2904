/*
 * Reads the two house-ad numbers from the settings and replaces whatever cannot be used with its
 * default, so callers get values inside their ranges without checking.
 */
#include "offers/HouseAdSettings.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/files/Settings.h"

namespace {
// The number under `name` when it is one within [low, high]; else `fallback`,
// with a logged error when a value was given.
double NumberInRange(const char* name, double low, double high, double fallback) {
    const nlohmann::json* value = Engine::Settings::Instance().Find(name);
    // A missing setting is normal and falls back without a log entry.
    if (!value) return fallback;
    if (!value->is_number()) {
        Engine::Log::Error(std::string("The setting ") + name + " is not a number; the default " +
                           std::to_string(fallback) + " is used");
        return fallback;
    }
    const double number = value->get<double>();
    // The negated test also rejects NaN, for which both comparisons are false. A HouseAdLoadDelay
    // of 75 is above 60 and becomes 1.5.
    if (!(number >= low && number <= high)) {
        Engine::Log::Error(std::string("The setting ") + name + " = " + std::to_string(number) + " is outside " +
                           std::to_string(low) + " to " + std::to_string(high) + "; the default " +
                           std::to_string(fallback) + " is used");
        return fallback;
    }
    return number;
}
}  // namespace

HouseAdSettings HouseAdSettings::Read() {
    HouseAdSettings settings;
    settings.FailureRate = NumberInRange("HouseAdFailureRate", 0.0, 1.0, DefaultFailureRate);
    settings.LoadDelay = NumberInRange("HouseAdLoadDelay", 0.0, MaxLoadDelay, DefaultLoadDelay);
    return settings;
}
