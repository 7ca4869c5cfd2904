#pragma once
#include "economy/Currency.h"

// The once-per-install analytics of a balance reaching 1,000 and 10,000.
// Each milestone leaves a flag in the preference store when it is logged, so
// spending below it and crossing it again logs nothing.
class BalanceMilestones {
public:
    static constexpr int FirstMilestone = 1000;
    static constexpr int SecondMilestone = 10000;

    // Logs every milestone `balance` has reached and that was never logged.
    static void Check(Currency currency, int balance);
};
