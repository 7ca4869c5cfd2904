#include "play/LevelSelectScene.h"

#include "economy/Badge.h"
#include "economy/TopBarPanel.h"
#include "shell/GameManager.h"
#include "shell/Widgets.h"

LevelSelectScene::LevelSelectScene() : Transitionable("LevelSelectScene") {
    AddBackground("Textures/bg/main_bg");
    AddTitle("Title", "Choose a Category", 640);
    auto badge = std::make_shared<::Badge>();
    badge->anchoredPosition = {-380, 640};
    badge->sizeDelta = {200, 200};
    AddChild(badge);
    Badge = badge.get();
    Widgets::IconButton(*this, "HomeButton", "Textures/UI/home", {0, -820}, 130,
                        [] { GameManager::Instance()->ShowHome(false); });
}

void LevelSelectScene::Load() { Badge->Show(this); }

void LevelSelectScene::OnReRoll(bool free) { (void)free; }

void LevelSelectScene::OnFocusEnable() {
    if (auto* topBar = GameManager::Instance()->TopBarPanel) topBar->ShowAsDefault();
    Badge->SetTappable(true);
}

void LevelSelectScene::OnFocusDisable() { Badge->SetTappable(false); }
