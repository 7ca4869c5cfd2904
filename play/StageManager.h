#pragma once
#include <array>

// The running level's score: the stage being played (0 to 4, 5 once the
// fifth question ended) and the score of each of the five stages.
class StageManager {
public:
    // The score of a question solved with the solve-it hint.
    static constexpr int FullScore = 20;

    int CurrentIndex = 0;
    std::array<int, 5> Scores{};

    // Five zeros, at the first question of a level.
    void ResetScore() { Scores = {}; }
    // Scores the stage being played: 20 for the solve-it hint (`fullScore`),
    // else the countdown's seconds left; a wrong answer keeps 0.
    void UpdateScore(bool correct, bool fullScore);
    // The same with the seconds left given.
    void UpdateScore(bool correct, bool fullScore, int secondsLeft);
    // The level-end video bonus, added to the first stage.
    void AddScore(int value) { Scores[0] += value; }
    // The level's stars: the sum of the five stage scores.
    int TotalScore() const;
    // 20 for each stage that scored (0, 20, ..., 100).
    int TotalCorrectPercentage() const;
};
