#include "rewards/ClaimChestScene.h"

#include "shell/GameManager.h"
#include "shell/Widgets.h"

ClaimChestScene::ClaimChestScene() : Transitionable("ClaimChestScene") {
    AddBackground("Textures/bg/main_bg");
    AddTitle("Title", "Your Chest", 640);
    Widgets::IconButton(*this, "HomeButton", "Textures/UI/home", {0, -820}, 130,
                        [] { GameManager::Instance()->ShowHome(false); });
}

void ClaimChestScene::Load() {}
