#pragma once
#include <optional>
#include <string>
#include <unordered_set>

#include "shell/GameType.h"

class GameManager;
class Level;

// The rules an automatic run of the game checks while it plays:
//   - neither balance ever drops below zero;
//   - each finished level adds exactly five new ids to the played list of
//     its mode;
//   - no question is shown again in a mode once it was finished there (its
//     id is on that mode's played list, or it was finished earlier in the
//     running level), until a category reset takes it off the list;
//   - after each finished level the save file reloads equal to the record
//     in memory.
// Each check answers the broken rule in words, or nothing.
class AutoplayInvariants {
public:
    explicit AutoplayInvariants(GameManager& game);

    // Takes the record as it stands now (the save the start-up loaded) as
    // the state the rules count from; a run on an existing save starts here.
    void StartFrom();

    // The balances and the level counters; called every frame.
    std::optional<std::string> CheckFrame();
    // A question appeared on the question screen.
    std::optional<std::string> QuestionShown(const Level& question, GameType mode);
    // The question on screen was answered, ran out of time or was solved.
    void QuestionFinished(const Level& question);
    // The save file against the record in memory.
    std::optional<std::string> CheckSave() const;

    int LevelsFinished() const { return levelsFinished_; }

private:
    std::optional<std::string> LevelFinished(GameType mode);

    GameManager& game_;
    int level_ = 0;
    int eventLevel_ = 0;
    int levelsFinished_ = 0;
    std::string playedBefore_[2];
    std::unordered_set<std::string> finishedThisLevel_;
};
