#include "play/StageManager.h"

#include <numeric>

int StageManager::TotalScore() const { return std::accumulate(Scores.begin(), Scores.end(), 0); }

int StageManager::TotalCorrectPercentage() const {
    int scored = 0;
    for (int score : Scores)
        if (score > 0) ++scored;
    return 20 * scored;
}
