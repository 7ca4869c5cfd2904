#pragma once
#include "rewards/BonusChestScene.h"

class MultiBonusSlider;

// The bonus chest screen after a level of 75 stars or more when the ticker
// is switched on: the level's gold chest and two bonus chests. A watched
// video unlocks one of them, or both when the sliding ticker was stopped in
// its centre band.
class MultiBonusChestScene : public BonusChestScene {
public:
    MultiBonusChestScene();

    // Lays out the chests for the current star total and starts the ticker.
    void Load();
    void OnRewardComplete() override;
    void OnRewardedVideoSuccess() override;

    MultiBonusSlider* Slider = nullptr;

protected:
    // Stops the ticker; a failure is logged and whatever called goes on.
    void StopTicker() override;
};
