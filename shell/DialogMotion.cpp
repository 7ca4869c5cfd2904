/*
 * Plays a dialog's opening and closing as two parallel tweens, one on the overlay's colour and one
 * on the panel's scale. The tween handles are kept between calls so that either direction can stop
 * the other before it starts.
 */
#include "shell/DialogMotion.h"

#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "shell/Style.h"
#include "shell/audio/AudioManager.h"

void DialogMotion::Stop() {
    if (overlayTween_) overlayTween_->Kill();
    if (panelTween_) panelTween_->Kill();
    overlayTween_.reset();
    panelTween_.reset();
}

void DialogMotion::In(Engine::Image& overlay, Engine::Node& panel, float fadeSeconds) {
    Stop();
    // Opening restarts from a clear overlay and zero scale, even when it interrupts a closing.
    overlay.color = Style::DialogDimClear;
    panel.scale = {0, 0};
    overlayTween_ = Engine::NodeTweens::FadeColor(overlay, Style::DialogDimAlpha, fadeSeconds);
    panelTween_ = Engine::NodeTweens::Scale(panel, 1.0f, 0.25f);
    panelTween_->SetEase(Engine::Ease::OutBack);
    AudioManager::Instance().Play(AudioManager::Names::Dialog_Appear, false);
}

void DialogMotion::Out(Engine::Image& overlay, Engine::Node& panel, std::function<void()> done) {
    AudioManager::Instance().Play(AudioManager::Names::Dialog_Disappear, false);
    Stop();
    // No start values are set, so closing begins from whatever dim and scale the opening had
    // reached.
    overlayTween_ = Engine::NodeTweens::FadeColor(overlay, 0.0f, 0.1f);
    panelTween_ = Engine::NodeTweens::Scale(panel, 0.0f, 0.1f);
    panelTween_->SetEase(Engine::Ease::InBack)->OnComplete(std::move(done));
}
