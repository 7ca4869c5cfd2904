#pragma once

// How a failing archive download is retried: the pause before the next
// attempt starts at one second and doubles after every failure up to thirty
// seconds, so a server that is briefly down is tried again quickly without
// being hammered while it stays down.
class RetryPolicy {
public:
    static constexpr float FirstPauseSeconds = 1.0f;
    static constexpr float LongestPauseSeconds = 30.0f;
    // After this many failed attempts in a row the player is offered to stop.
    static constexpr int FailuresBeforeCancelOffer = 3;

    // Records one failed attempt and answers the pause before the next one.
    float NextPause();
    // A successful attempt (or a new download) starts the doubling again.
    void Reset() { failures_ = 0; }
    int Failures() const { return failures_; }

private:
    int failures_ = 0;
};
