/*
 * Builds the loading screen and turns its spinner on every update. The progress label is exposed
 * through ProgressInfo so that other code can change its text.
 */
#include "shell/scenes/PreloadScene.h"

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

PreloadScene::PreloadScene() : Transitionable("PreloadScene") {
    // The loading background carries the game's logo.
    if (!AddBackground("Textures/bg/preload_bg")->GetSprite()) AddTitle("Title", "Quorvix", 380);
    auto spinner = AddNew<Engine::Image>("Spinner");
    spinner->SetSprite("Textures/UI/reroll");
    spinner->preserveAspect = true;
    // If the ring picture cannot be found, nothing is drawn in its place.
    spinner->hideWithoutSprite = true;
    spinner->sizeDelta = {140, 140};
    spinner->anchoredPosition = {0, -420};
    spinner_ = spinner.get();
    auto info = Widgets::Label(*this, "ProgressInfo", "Loading...", {0, -580}, {960, 90}, Style::BodySize, true);
    info->shadowColor = Style::TextShadow;
    info->bestFit = true;
    ProgressInfo = info.get();
}

// Scaling by the frame time keeps the speed the same at any frame rate: a 0.1 second step
// subtracts 27.
void PreloadScene::Update(float deltaSeconds) { spinner_->rotation -= 270.0f * deltaSeconds; }
