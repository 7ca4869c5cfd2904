#include "play/GameScene.h"

#include "shell/GameManager.h"
#include "shell/Widgets.h"

GameScene::GameScene() : Transitionable("GameScene") {
    AddBackground("Textures/bg/main_bg");
    AddTitle("Title", "Question", 640);
    Widgets::IconButton(*this, "HomeButton", "Textures/UI/home", {0, -820}, 130,
                        [] { GameManager::Instance()->ShowHome(false); });
}

void GameScene::Load(bool resume) { (void)resume; }
