/*
 * Draws random times from the configured ranges, putting reversed bounds in order and raising
 * negative ones to zero.
 */
#include "economy/EarnFlightDurations.h"

#include <algorithm>

#include "engine/time/Random.h"

namespace {
float Draw(float low, float high) {
    if (high < low) std::swap(low, high);
    // Bounds of 1.0 and 0.5 draw from 0.5 to 1.0; bounds of -1.0 and 0.5 draw from 0 to 0.5.
    return Engine::Random::Instance().Range(std::max(0.0f, low), std::max(0.0f, high));
}
}  // namespace

float EarnFlightDurations::DrawAppear() const { return Draw(AppearDurationMin, AppearDurationMax); }

float EarnFlightDurations::DrawMove() const { return Draw(MoveDurationMin, MoveDurationMax); }
