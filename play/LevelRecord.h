#pragma once

class GameManager;

// What a finished level leaves behind, written once after its fifth
// question: the five question ids join the played list of the mode, the
// mode's level counter rises and the player record is saved at once; in
// ordinary play the category gains the level's stars (and a gold chest from
// 75 stars); then the level's analytics events are sent. A level left early
// records nothing.
class LevelRecord {
public:
    // Stars from which a level earns the category a gold chest.
    static constexpr int GoldChestFrom = 75;

    static void Write(GameManager& game);
};
