/*
 * Shows an amount as a picture with a title: Init fills both and centers the item, Appear lets the
 * title rise, and Disappear fades it.
 */
#include "pass/UnlockedValue.h"

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "shell/Style.h"

namespace {
constexpr float TitleY = 360;

}  // namespace

UnlockedValue::UnlockedValue(Engine::Node& parent) : Moveable(MakeUI(parent, "ValueUI", {600, 900})) {
    auto icon = UI->AddNew<Engine::Image>("IconImg");
    icon->sizeDelta = {380, 380};
    icon->preserveAspect = true;
    icon->hideWithoutSprite = true;
    IconImg = icon.get();
    TitleTxt = AddTitle(*UI);
}

void UnlockedValue::Init(const std::string& iconPath, int value, const std::string& context) {
    TitleTxt->SetText(std::to_string(value) + " " + context + "\nClaimed!");
    IconImg->SetSprite(iconPath);
    // Starts in the center because a free reward is the first item of its carousel.
    PlaceCenter();
}

void UnlockedValue::Appear() {
    UI->SetActive(true);
    RiseIn(*TitleTxt, Engine::Color::White(), 100, TitleY, 0.25f, 0.5f);
    UI->SetAsLastSibling();
}

void UnlockedValue::Disappear() {
    // The picture isn't faded, as the item stays in the carousel.
    FadeOut(*TitleTxt, 0.1f);
}
