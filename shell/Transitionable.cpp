#include "shell/Transitionable.h"

#include "economy/TopBarPanel.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "shell/GameManager.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

Transitionable::Transitionable(std::string name) : Engine::Node(std::move(name)) {
    StretchToParent();
    blocksPointer = true;  // a scene catches taps that miss its controls
    // A scene draws only inside its own area, so while it slides nothing of
    // it shows over the scene beside it.
    clipsChildren = true;
}

void Transitionable::Show() {
    SetAsLastSibling();
    SetActive(true);
}

void Transitionable::Hide() { SetActive(false); }

void Transitionable::OnFocusEnable() {
    if (auto* topBar = GameManager::Instance()->TopBarPanel) topBar->ShowAsDefault();
}

// Empty on purpose of the base class: a scene with nothing to pause needs no override.
void Transitionable::OnFocusDisable() {}

Engine::Image* Transitionable::AddBackground(const std::string& resourcePath) {
    auto background = AddNew<Engine::Image>("Background");
    background->StretchToParent();
    background->SetSprite(resourcePath);
    // A missing picture leaves a plain fallback colour behind the scene.
    if (!background->GetSprite()) background->color = Style::BackgroundFallback;
    return background.get();
}

Engine::Text* Transitionable::AddTitle(const std::string& nodeName, const std::string& text, float y) {
    auto title = AddNew<Engine::Text>(nodeName, text, Style::TitleSize, true);
    title->sizeDelta = {980, 160};
    title->anchoredPosition = {0, y};
    title->color = Style::TextLight;
    title->shadowColor = Style::TextShadow;
    title->bestFit = true;
    Widgets::Rim(*title, 6);
    return title.get();
}
