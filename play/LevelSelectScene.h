#pragma once
#include "shell/Transitionable.h"

class Badge;

// The level-selection screen: the categories offered for the next level and
// the rank badge. Its tiles, re-roll and hard-mode switch come with the
// category selection work; for now it shows the badge and the way home.
class LevelSelectScene : public Transitionable {
public:
    LevelSelectScene();

    // Refreshes the screen; run when it starts sliding in.
    void Load();
    // Rolls the offered categories (free on arrival).
    void OnReRoll(bool free);

    void OnFocusEnable() override;
    void OnFocusDisable() override;

    ::Badge* Badge = nullptr;
};
