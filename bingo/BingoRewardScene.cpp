#include "bingo/BingoRewardScene.h"

#include "shell/GameManager.h"
#include "shell/Widgets.h"

BingoRewardScene::BingoRewardScene() : Transitionable("BingoRewardScene") {
    AddBackground("Textures/bg/main_bg");
    AddTitle("Title", "Daily Bingo", 640);
    Widgets::IconButton(*this, "HomeButton", "Textures/UI/home", {0, -820}, 130,
                        [] { GameManager::Instance()->ShowHome(false); });
}


void BingoRewardScene::Load(Transitionable* returnTo) { ReturnScene = returnTo; }
