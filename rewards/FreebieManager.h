#pragma once

// Draws the daily freebie (gems, coins or an ad pause) once its 24 hours are
// up, so the store can offer it.
class FreebieManager {
public:
    // Draws a new freebie when due; run once during start-up.
    void Load();
};
