/*
 * Sets the picture by mode, with a flat fallback colour when no sprite is found.
 */
#include "play/BgHardMode.h"

#include "engine/scene/Image.h"
#include "shell/Style.h"

void BgHardMode::Apply(Engine::Image& background, bool on) const {
    background.SetSprite(on ? OnSprite : OffSprite);
    background.color = background.GetSprite() ? Engine::Color::White() : Style::BackgroundFallback;
}
