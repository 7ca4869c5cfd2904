#pragma once

// The house-ad provider's tuning from the settings: "HouseAdFailureRate"
// (share of loads that fail, 0 to 1, default 0) and "HouseAdLoadDelay"
// (seconds a load takes, 0 to 60, default 1.5). A value that is not a number
// or lies out of range is logged and its default used.
struct HouseAdSettings {
    static constexpr double DefaultFailureRate = 0.0;
    static constexpr double DefaultLoadDelay = 1.5;
    static constexpr double MaxLoadDelay = 60.0;

    double FailureRate = DefaultFailureRate;
    double LoadDelay = DefaultLoadDelay;

    static HouseAdSettings Read();
};
