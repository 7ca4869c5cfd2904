#pragma once
#include <array>

// The running level's score: the stage being played (0 to 4, 5 once the
// fifth question ended) and the score of each of the five stages.
class StageManager {
public:
    int CurrentIndex = 0;
    std::array<int, 5> Scores{};

    // Five zeros, at the first question of a level.
    void ResetScore() { Scores = {}; }
    // The level-end video bonus, added to the first stage.
    void AddScore(int value) { Scores[0] += value; }
    // The level's stars: the sum of the five stage scores.
    int TotalScore() const;
    // 20 for each stage that scored (0, 20, ..., 100).
    int TotalCorrectPercentage() const;
};
