#include "play/LevelCompleteScene.h"

#include "shell/GameManager.h"
#include "shell/Widgets.h"

LevelCompleteScene::LevelCompleteScene() : Transitionable("LevelCompleteScene") {
    AddBackground("Textures/bg/main_bg");
    AddTitle("Title", "Level Complete", 640);
    Widgets::IconButton(*this, "HomeButton", "Textures/UI/home", {0, -820}, 130,
                        [] { GameManager::Instance()->ShowHome(false); });
}

void LevelCompleteScene::Load() {}
