/*
 * Restores a hint button's clickable, faded-in state through borrowed pointers; button and fade
 * group must outlive this node.
 */
#include "play/HintGemLow.h"

#include "economy/Opacity.h"
#include "engine/scene/Button.h"

HintGemLow::HintGemLow(Engine::Button& button, ::Opacity& opacity)
    : Engine::Node("HintGemLow"), button_(&button), opacity_(&opacity) {
    sizeDelta = {0, 0};
}

void HintGemLow::Detect() {
    button_->interactable = true;
    opacity_->FadeIn();
}
