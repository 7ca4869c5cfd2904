#include "offers/CustomBaseDialog.h"

#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "shell/Style.h"
#include "shell/audio/AudioManager.h"

CustomBaseDialog::CustomBaseDialog(std::string name, Engine::Vec2 panelSize) : Engine::Node(std::move(name)) {
    StretchToParent();
    auto overlay = AddNew<Engine::Image>("Overlay");
    overlay->StretchToParent();
    overlay->color = Style::DialogDimClear;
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

void CustomBaseDialog::StopAnimations() {
    if (overlayTween_) overlayTween_->Kill();
    if (contentTween_) contentTween_->Kill();
    overlayTween_.reset();
    contentTween_.reset();
}

void CustomBaseDialog::Show() {
    StopAnimations();
    closing_ = false;
    Overlay->color = Style::DialogDimClear;
    Content->scale = {0, 0};
    SetAsLastSibling();
    SetActive(true);
    overlayTween_ = Engine::NodeTweens::FadeColor(*Overlay, Style::DialogDimAlpha, 0.5f);
    contentTween_ = Engine::NodeTweens::Scale(*Content, 1.0f, 0.25f);
    contentTween_->SetEase(Engine::Ease::OutBack);
    AudioManager::Instance().Play(AudioManager::Names::Dialog_Appear, false);
}

void CustomBaseDialog::Hide() {
    if (!ActiveSelf() || closing_) return;
    closing_ = true;
    StopAnimations();
    overlayTween_ = Engine::NodeTweens::FadeColor(*Overlay, 0.0f, 0.1f);
    std::weak_ptr<Engine::Node> weak = weak_from_this();
    contentTween_ = Engine::NodeTweens::Scale(*Content, 0.0f, 0.1f);
    contentTween_->SetEase(Engine::Ease::InBack)->OnComplete([weak] {
        if (auto self = std::static_pointer_cast<CustomBaseDialog>(weak.lock())) {
            self->SetActive(false);
            self->closing_ = false;
        }
    });
    AudioManager::Instance().Play(AudioManager::Names::Dialog_Disappear, false);
}
