/*
 * Doubles the pause for each recorded failure: successive calls give 1, 2, 4, 8, 16, then 30
 * seconds.
 */
#include "content/RetryPolicy.h"

#include <algorithm>

float RetryPolicy::NextPause() {
    float pause = FirstPauseSeconds;
    // Stops doubling at 32, so a long run of failures cannot overflow the float.
    for (int i = 0; i < failures_ && pause < LongestPauseSeconds; ++i) pause *= 2;
    ++failures_;
    return std::min(pause, LongestPauseSeconds);
}
