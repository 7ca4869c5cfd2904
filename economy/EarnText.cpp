/*
 * Plays one floating text by moving and growing it in a single sequence. The node's active state
 * doubles as the busy mark that IsShowing reports, so it is set at the start and cleared on
 * completion. Calling Show during a rise kills the old sequence and begins again from the new
 * point.
 */
#include "economy/EarnText.h"

#include "economy/WorldSpace.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "shell/Style.h"

EarnText::EarnText() : Engine::Text("EarnText", "", Style::HeadingSize, true) {
    sizeDelta = {480, 110};
    wrap = false;
    shadowColor = Style::TextShadow;
    shadowOffset = {0, -5};
    SetActive(false);
}

void EarnText::Show(const std::string& text, Engine::Vec2 startPos) {
    if (rise_) rise_->Kill();
    SetText(text);
    color = Engine::Color::White();
    scale = {0, 0};
    // The rise is added in world units before conversion: a start at height 2 ends at 2.5,
    // whatever length that has on the canvas.
    const Engine::Vec2 end = startPos + Engine::Vec2{0, RiseDistance};
    const Engine::Vec2 from = Parent() ? WorldSpace::AnchoredPositionIn(*Parent(), startPos) : WorldSpace::ToCanvas(startPos);
    const Engine::Vec2 to = Parent() ? WorldSpace::AnchoredPositionIn(*Parent(), end) : WorldSpace::ToCanvas(end);
    anchoredPosition = from;
    SetActive(true);

    const float move = Durations.DrawMove();
    // A strong pointer in the tweens would form a cycle through rise_ and keep the text alive.
    std::weak_ptr<EarnText> self = std::static_pointer_cast<EarnText>(shared_from_this());
    auto rise = Engine::Tween::Value<Engine::Vec2>(from, to, move, [self](Engine::Vec2 p) {
                    if (auto t = self.lock()) t->anchoredPosition = p;
                })->SetEase(Engine::Ease::Linear);
    auto grow = Engine::Tween::Value<float>(0.0f, 1.0f, move, [self](float s) {
                    if (auto t = self.lock()) t->scale = {s, s};
                })->SetEase(Engine::Ease::Linear);
    rise_ = Engine::Sequence::Create();
    // Both tweens last equally long, so the text reaches full size just as it reaches the top and
    // hides.
    rise_->Append(rise)->Join(grow)->SetLink(LifetimeToken())->OnComplete([self] {
        if (auto t = self.lock()) {
            t->rise_.reset();
            t->SetActive(false);
        }
    });
}
