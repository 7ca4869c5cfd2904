/*
 * Builds a dimmed overlay with a loader image, hidden until Show. spin_ holds the endless rotation
 * from Show until Hide kills it.
 */
#include "shell/BusyDialog.h"

#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "shell/Style.h"

BusyDialog::BusyDialog() : Engine::Node("BusyDialog") {
    StretchToParent();
    auto dim = AddNew<Engine::Image>("Overlay");
    dim->StretchToParent();
    dim->color = Style::DialogDim;
    dim->blocksPointer = true;
    auto loader = AddNew<Engine::Image>("Loader");
    loader->SetSprite("Textures/UI/reroll");
    loader->sizeDelta = {180, 180};
    loader->preserveAspect = true;
    // The tint is applied only when no sprite was found.
    if (!loader->GetSprite()) loader->color = Style::Gold;
    Loader = loader.get();
    SetActive(false);
}

void BusyDialog::Show() {
    SetAsLastSibling();
    SetActive(true);
    // Show may be called while already visible; without this, two tweens would turn the loader at
    // once.
    if (spin_) spin_->Kill();
    // -270 degrees a second, each loop going on from where the last ended.
    spin_ = Engine::NodeTweens::Rotate(*Loader, Loader->rotation - 270.0f, 1.0f);
    spin_->SetEase(Engine::Ease::Linear)->SetLoops(-1, Engine::LoopType::Incremental);
}

void BusyDialog::Hide() {
    if (spin_) spin_->Kill();
    spin_.reset();
    SetActive(false);
}
