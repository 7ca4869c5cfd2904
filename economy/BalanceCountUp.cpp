/*
 * Animates a number field towards a balance with two parallel tweens, one for the digits and one
 * for the scale. CountToBalance starts from the number on display, stops any tweens still running,
 * and then creates the new pair. The balance comes from a callback that is asked again at the end,
 * so the final number is current even if the balance changed meanwhile.
 */
#include "economy/BalanceCountUp.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "economy/IconValue.h"
#include "engine/core/Log.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"

// The field is held by reference and has to outlive this object.
BalanceCountUp::BalanceCountUp(IconValue& field, std::function<int()> readBalance)
    : field_(field), readBalance_(std::move(readBalance)) {}

// A finished tween stays in `count_` until the next StopCount, so a non-null pointer alone does
// not mean that a count is running.
bool BalanceCountUp::IsCounting() const { return count_ && count_->IsActive() && !count_->IsComplete(); }

void BalanceCountUp::StopCount() {
    if (count_) count_->Kill();
    if (punch_) punch_->Kill();
    count_.reset();
    punch_.reset();
    // A punch killed halfway leaves the text at an in-between size, so the scale is put back by
    // hand.
    field_.Value->scale = {1, 1};
}

void BalanceCountUp::ShowBalanceNow() {
    StopCount();
    field_.SetNumber(readBalance_());
}

void BalanceCountUp::CountToBalance() {
    const int balance = readBalance_();
    const auto shown = field_.ShownNumber();
    if (!shown) {
        Engine::Log::Error("The " + field_.Name() + " field shows \"" + field_.Value->GetText() +
                           "\", not a whole number; it is set to the balance without counting");
        ShowBalanceNow();
        return;
    }
    // A count that happens to show the balance at this moment is left running; it reads the
    // balance again when it completes.
    if (*shown == balance) return;
    StopCount();

    Engine::Text& text = *field_.Value;
    // The callbacks hold a weak pointer so that they neither keep the text alive nor touch it once
    // it is gone.
    std::weak_ptr<Engine::Text> weakText = std::static_pointer_cast<Engine::Text>(text.shared_from_this());
    count_ = Engine::Tween::Value<int>(*shown, balance, Duration,
                                       [weakText](int value) {
                                           if (auto t = weakText.lock()) t->SetText(std::to_string(value));
                                       })
                 ->SetEase(Engine::Ease::Linear)
                 ->SetLink(text.LifetimeToken())
                 ->OnComplete([this] { field_.SetNumber(readBalance_()); });

    // Going from 100 to 103 gives a vibrato of 3, while 100 to 600 is held at 20. Equal numbers
    // returned earlier, so the value is at least 1.
    const long change = std::labs(static_cast<long>(*shown) - balance);
    const int vibrato = static_cast<int>(std::min<long>(change, MaxVibrato));
    punch_ = Engine::NodeTweens::PunchScale(text, {PunchStrength, PunchStrength}, Duration, vibrato, 1.0f)
                 ->OnComplete([weakText] {
                     // Ends on exactly the normal size, whatever the last frame of the punch left.
                     if (auto t = weakText.lock()) t->scale = {1, 1};
                 });
}
