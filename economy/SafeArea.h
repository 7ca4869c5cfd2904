#pragma once

// The part of the screen that no notch, rounded corner or home indicator
// covers, in screen pixels measured from the bottom-left, as the platform
// reports it. Only iOS and macOS players place the top bar by it; everywhere
// else the whole screen is safe and the inset is 0.
struct SafeArea {
    float ScreenHeight = 0;      // the screen's height
    float ResolutionHeight = 0;  // the current resolution's height
    float Height = 0;            // the safe area's height
    float LowerEdge = 0;         // the safe area's lower edge
    // Whether this player places the top bar by the safe area.
    bool AppliesToPlayer = false;

    // The platform's current safe area: what the native layer last reported
    // (SetCurrent), else the whole screen.
    static SafeArea Current();
    // Called by the native layer of iOS and macOS players with the screen's
    // safe area before the top bar is made.
    static void SetCurrent(const SafeArea& area);

    // Whether this build is an iOS or macOS player.
    static bool IsApplePlayer();
};
