#pragma once

// The audio output the mixer plays into. Opened once for the whole run: the
// system's device when there is one, otherwise SDL's silent "dummy" driver,
// so that a headless run makes the same mixer calls as a player's.
class AudioDevice {
public:
    // Sample format every clip is converted to when it is loaded.
    static constexpr int Frequency = 44100;
    static constexpr int Channels = 2;

    // Opens SDL audio and the mixer unless already open. Falls back to the
    // dummy driver with a warning; false (logged) only when even that fails.
    static bool Open();
    static bool IsOpen();
};
