#pragma once

// The two difficulty profiles of the question draw. A slot rolls a number
// from 0 to 99 and aims at one of five buckets, bucket k holding the
// questions of intensity k + 1:
//   normal: 60 / 20 / 10 / 7 / 3 percent for intensities 1 to 5;
//   hard:    0 /  0 / 30 / 35 / 35 percent.
class DifficultyProfile {
public:
    static constexpr int BucketCount = 5;
    static constexpr int RollRange = 100;

    // The bucket a roll of 0..99 aims at in the chosen profile.
    static int TargetBucket(int roll, bool hard);

    // The bucket of a question's intensity; intensities outside 1 to 5
    // (a damaged file) go to the nearest bucket.
    static int BucketOf(int intensity);
};
