#include "play/StageCompleteScene.h"

#include "shell/GameManager.h"
#include "shell/Widgets.h"

StageCompleteScene::StageCompleteScene() : Transitionable("StageCompleteScene") {
    AddBackground("Textures/bg/main_bg");
    AddTitle("Title", "Stage Complete", 640);
    Widgets::IconButton(*this, "HomeButton", "Textures/UI/home", {0, -820}, 130,
                        [] { GameManager::Instance()->ShowHome(false); });
}

