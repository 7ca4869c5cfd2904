/*
 * Creates the next and home buttons and moves them between their parked and shown places. Create
 * has to run first, since the other methods use both button pointers unchecked. Only x is ever
 * changed after creation, so a screen may set its own y for the buttons and keep it through
 * parking and sliding.
 */
#include "rewards/ChestSceneButtons.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Button.h"
#include "engine/scene/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "play/NodeAnimations.h"
#include "shell/Widgets.h"
#include "shell/audio/AudioManager.h"

namespace {
// Half the screen plus half the button: just past the edge.
float OffScreenX(const Engine::Node& button) {
    // The position is measured from the screen's centre: on a canvas 1080 wide, a 320 wide button
    // parks at 540 + 160 = 700.
    return static_cast<float>(Engine::Renderer::CanvasWidth) / 2 + button.sizeDelta.x / 2;
}
}  // namespace

void ChestSceneButtons::Create(Engine::Node& scene, std::function<void()> onNext, std::function<void()> onHome) {
    NextLevelButton = Widgets::LabelButton(scene, "NextLevelButton", "Next", {0, ButtonY},
                                           {ButtonWidth, ButtonHeight}, "Textures/UI/button_primary", std::move(onNext))
                          .get();
    HomeButton = Widgets::LabelButton(scene, "HomeButton", "Home", {0, ButtonY}, {ButtonWidth, ButtonHeight},
                                      "Textures/UI/button_secondary", std::move(onHome))
                     .get();
    PlaceOffScreen();
}

void ChestSceneButtons::StopBoth() {
    NodeAnimations::Stop(*NextLevelButton);
    NodeAnimations::Stop(*HomeButton);
}

void ChestSceneButtons::PlaceOffScreen() {
    StopBoth();
    NextLevelButton->anchoredPosition.x = OffScreenX(*NextLevelButton);
    HomeButton->anchoredPosition.x = -OffScreenX(*HomeButton);
}

void ChestSceneButtons::SlideIn(float delay) {
    StopBoth();
    // The sound hangs on this slide alone, so it plays once for the pair.
    Engine::NodeTweens::MoveX(*NextLevelButton, ShownX, SlideSeconds)
        ->SetEase(Engine::Ease::OutBack)
        ->SetDelay(delay)
        ->OnStart([] { AudioManager::Instance().Play(AudioManager::Names::Left_Right_Button_Appear, false); });
    Engine::NodeTweens::MoveX(*HomeButton, -ShownX, SlideSeconds)->SetEase(Engine::Ease::OutBack)->SetDelay(delay);
}

bool ChestSceneButtons::AreIn() const {
    // The comparison is exact, so a button still short of its place, or carried past it by the
    // OutBack overshoot, does not count as in.
    return NextLevelButton->anchoredPosition.x == ShownX && HomeButton->anchoredPosition.x == -ShownX;
}
