#include "rewards/SingleBonusChestScene.h"

#include "shell/GameManager.h"
#include "shell/Widgets.h"

SingleBonusChestScene::SingleBonusChestScene() : Transitionable("SingleBonusChestScene") {
    AddBackground("Textures/bg/main_bg");
    AddTitle("Title", "Bonus Chest", 640);
    Widgets::IconButton(*this, "HomeButton", "Textures/UI/home", {0, -820}, 130,
                        [] { GameManager::Instance()->ShowHome(false); });
}

void SingleBonusChestScene::Load() {}
