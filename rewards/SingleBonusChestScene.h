#pragma once
#include "rewards/BonusChestScene.h"

// The bonus chest screen after a level of 75 stars or more when the ticker
// is switched off: the level's gold chest, then one bonus chest that a
// watched video unlocks.
class SingleBonusChestScene : public BonusChestScene {
public:
    SingleBonusChestScene();

    // Lays out the chests for the current star total.
    void Load();
    void OnRewardComplete() override;
    void OnRewardedVideoSuccess() override;
};
