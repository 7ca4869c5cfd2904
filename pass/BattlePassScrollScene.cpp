#include "pass/BattlePassScrollScene.h"

#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/Widgets.h"
#include "shell/audio/AudioManager.h"

BattlePassScrollScene::BattlePassScrollScene() : Transitionable("BattlePassScrollScene") {
    AddBackground("Textures/bg/event_bg");
    AddTitle("Title", "Season Pass", 640);
    Widgets::IconButton(*this, "CloseButton", "Textures/UI/back", {0, -820}, 130, [this] { Close(); });
}

void BattlePassScrollScene::Init() {}

void BattlePassScrollScene::Load(Transitionable* from, std::function<void()> onClose) {
    from_ = from;
    onClose_ = std::move(onClose);
}

void BattlePassScrollScene::Close() {
    AudioManager::Instance().Play(AudioManager::Names::Dialog_Appear, false);
    auto* scenes = GameManager::Instance()->SceneManager;
    if (from_) {
        Transitionable* back = from_;
        scenes->TransitionFromTo(TransParam(this, TransitionType::CENTER_TO_RIGHT, 0, 0.25f, nullptr, nullptr),
                                 TransParam(back, TransitionType::LEFT_TO_CENTER, 0, 0.25f, nullptr, nullptr));
        from_ = nullptr;
        return;
    }
    auto onClose = std::move(onClose_);
    onClose_ = nullptr;
    if (onClose) onClose();
}
