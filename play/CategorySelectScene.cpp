#include "play/CategorySelectScene.h"

#include "shell/GameManager.h"
#include "shell/Widgets.h"

CategorySelectScene::CategorySelectScene() : Transitionable("CategorySelectScene") {
    AddBackground("Textures/bg/main_bg");
    AddTitle("Title", "All Categories", 640);
    Widgets::IconButton(*this, "HomeButton", "Textures/UI/home", {0, -820}, 130,
                        [] { GameManager::Instance()->ShowHome(false); });
}

