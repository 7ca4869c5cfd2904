/*
 * Builds a hidden panel over a full-screen overlay and animates both together. Showing and hiding
 * each cancel the running pair of tweens before starting a new one, and the end of the closing
 * tween is what switches the node off. The title and close button are put inside Content, so they
 * scale with the panel.
 */
#include "shell/CommonDialog.h"

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "shell/Style.h"
#include "shell/Widgets.h"
#include "shell/audio/AudioManager.h"

CommonDialog::CommonDialog(std::string name, Engine::Vec2 panelSize) : Engine::Node(std::move(name)) {
    StretchToParent();
    auto overlay = AddNew<Engine::Image>("Overlay");
    overlay->StretchToParent();
    overlay->color = {0, 0, 0, 0};
    overlay->blocksPointer = true;
    Overlay = overlay.get();
    auto content = AddNew<Engine::Image>("Content");
    content->SetSprite("Textures/UI/panel");
    content->drawMode = Engine::Image::DrawMode::Sliced;
    if (!content->GetSprite()) content->color = Style::PanelFill;
    content->sizeDelta = panelSize;
    content->blocksPointer = true;
    Content = content.get();
    SetActive(false);
}

void CommonDialog::StopAnimations() {
    if (overlayTween_) overlayTween_->Kill();
    if (contentTween_) contentTween_->Kill();
    overlayTween_.reset();
    contentTween_.reset();
}

void CommonDialog::ShowAnim() {
    StopAnimations();
    // Restarting from clear and zero size before activation keeps the last state from flashing up.
    Overlay->color = {0, 0, 0, 0};
    Content->scale = {0, 0};
    SetAsLastSibling();
    SetActive(true);
    overlayTween_ = Engine::NodeTweens::FadeColor(*Overlay, 0.8f, 1.0f);
    contentTween_ = Engine::NodeTweens::Scale(*Content, 1.0f, 0.25f);
    contentTween_->SetEase(Engine::Ease::OutBack);
    AudioManager::Instance().Play(AudioManager::Names::Dialog_Appear, false);
}

void CommonDialog::HideAnim() {
    AudioManager::Instance().Play(AudioManager::Names::Dialog_Disappear, false);
    StopAnimations();
    // Both tweens start from the present values, so closing halfway through opening doesn't jump
    // to full size first.
    overlayTween_ = Engine::NodeTweens::FadeColor(*Overlay, 0.0f, 0.1f);
    // The tween may outlive the dialog, so it holds only a weak reference. The dialog must be
    // owned by a shared_ptr, or the lock fails and it stays active.
    std::weak_ptr<Engine::Node> weak = weak_from_this();
    contentTween_ = Engine::NodeTweens::Scale(*Content, 0.0f, 0.1f);
    contentTween_->SetEase(Engine::Ease::InBack)->OnComplete([weak] {
        if (auto self = weak.lock()) self->SetActive(false);
    });
}

Engine::Text* CommonDialog::AddPanelTitle(const std::string& text) {
    auto title = Content->AddNew<Engine::Text>("Title", text, Style::HeadingSize, true);
    title->anchorMin = {0, 1};
    title->anchorMax = {1, 1};
    title->pivot = {0.5f, 1};
    // Stretched anchors make the width relative to the panel: 900 wide gives a 740 title, 80 free
    // on each side.
    title->sizeDelta = {-160, 120};
    title->anchoredPosition = {0, -40};
    title->color = Style::TextDark;
    title->bestFit = true;
    return title.get();
}

Engine::Button* CommonDialog::AddCloseButton(std::function<void()> onClose) {
    auto close = Widgets::IconButton(*Content, "CloseButton", "Textures/UI/close", {0, 0}, 110, std::move(onClose));
    close->anchorMin = close->anchorMax = {1, 1};
    close->anchoredPosition = {-60, -60};
    return close.get();
}
