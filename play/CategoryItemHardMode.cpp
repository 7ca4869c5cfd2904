/*
 * Switches a tile's card sprite and its icon and name colours, skipping any part whose pointer is
 * unset.
 */
#include "play/CategoryItemHardMode.h"

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"

namespace {
// The colour with the alpha it has now.
Engine::Color KeepingAlpha(Engine::Color colour, float alpha) {
    colour.a = alpha;
    return colour;
}
}  // namespace

void CategoryItemHardMode::Apply(bool on) {
    on_ = on;
    if (RoundedRect) {
        RoundedRect->SetSprite(on ? OnSprite : std::string());
        // Without a loaded sprite the card stays inactive even in hard mode.
        RoundedRect->SetActive(on && RoundedRect->GetSprite());
    }
    if (Icon) Icon->color = KeepingAlpha(on ? OnColor : OffColor, Icon->color.a);
    if (Label) Label->color = KeepingAlpha(on ? OnLabelColor : OffLabelColor, Label->color.a);
}
