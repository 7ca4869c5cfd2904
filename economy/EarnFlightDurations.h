#pragma once

// The four timings of a flying reward, in seconds: how long an item takes to
// pop up and how long it then flies, each drawn between a minimum and a
// maximum for every item so a burst does not move in lockstep.
struct EarnFlightDurations {
    float AppearDurationMin = 0.5f;
    float AppearDurationMax = 1.0f;
    float MoveDurationMin = 0.5f;
    float MoveDurationMax = 1.0f;

    // A pop-up time drawn from the engine's random source.
    float DrawAppear() const;
    // A flight time drawn from the engine's random source.
    float DrawMove() const;
};
