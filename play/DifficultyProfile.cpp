/*
 * Compares a roll with running percentage limits, so a normal roll of 85 passes 60 and 80 and
 * gives bucket 2.
 */
#include "play/DifficultyProfile.h"

#include <algorithm>

int DifficultyProfile::TargetBucket(int roll, bool hard) {
    if (hard) {
        if (roll < 30) return 2;
        if (roll < 65) return 3;
        return 4;
    }
    if (roll < 60) return 0;
    if (roll < 80) return 1;
    if (roll < 90) return 2;
    if (roll < 97) return 3;
    return 4;
}

int DifficultyProfile::BucketOf(int intensity) { return std::clamp(intensity, 1, BucketCount) - 1; }
