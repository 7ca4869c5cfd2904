#pragma once

// The moments of the game for which the web-ad service issued a placement.
enum class PlacementLogics {
    BINGO_COMPLETED,
    GAIN_5TH_BADGE,
};

// The setting name of a placement's id ("BINGO_COMPLETED", ...).
inline const char* PlacementLogicsName(PlacementLogics placement) {
    switch (placement) {
        case PlacementLogics::BINGO_COMPLETED: return "BINGO_COMPLETED";
        case PlacementLogics::GAIN_5TH_BADGE: return "GAIN_5TH_BADGE";
    }
    return "";
}
