/*
 * Scores the running level: an answer writes the slot of the current stage, and both totals are
 * worked out from the five slots whenever they are asked for.
 */
#include "play/StageManager.h"

#include <algorithm>
#include <numeric>

#include "play/TickTimer.h"
#include "play/TopBarTimer.h"

int StageManager::TotalScore() const { return std::accumulate(Scores.begin(), Scores.end(), 0); }

int StageManager::TotalCorrectPercentage() const {
    int scored = 0;
    for (int score : Scores)
        if (score > 0) ++scored;
    return 20 * scored;
}

void StageManager::UpdateScore(bool correct, bool fullScore) {
    const TickTimer* timer = TopBarTimer::Current();
    UpdateScore(correct, fullScore, timer ? timer->Value() : 0);
}

void StageManager::UpdateScore(bool correct, bool fullScore, int secondsLeft) {
    if (!correct) return;
    // After the fifth question CurrentIndex is 5, so it is clamped to 4 to stay inside the array.
    const int stage = std::clamp(CurrentIndex, 0, static_cast<int>(Scores.size()) - 1);
    Scores[stage] = fullScore ? FullScore : std::max(secondsLeft, 0);
}
