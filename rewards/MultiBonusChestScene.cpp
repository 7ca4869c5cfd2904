#include "rewards/MultiBonusChestScene.h"

#include "shell/GameManager.h"
#include "shell/Widgets.h"

MultiBonusChestScene::MultiBonusChestScene() : Transitionable("MultiBonusChestScene") {
    AddBackground("Textures/bg/main_bg");
    AddTitle("Title", "Bonus Chests", 640);
    Widgets::IconButton(*this, "HomeButton", "Textures/UI/home", {0, -820}, 130,
                        [] { GameManager::Instance()->ShowHome(false); });
}

void MultiBonusChestScene::Load() {}
