#include "pass/UnlockedValue.h"

#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "shell/Style.h"

namespace {
constexpr float TitleY = 360;

Engine::Node* MakeUI(Engine::Node& parent) {
    auto ui = parent.AddNew<Engine::Node>("ValueUI");
    ui->sizeDelta = {600, 900};
    ui->SetActive(false);
    return ui.get();
}
}  // namespace

UnlockedValue::UnlockedValue(Engine::Node& parent) : Moveable(MakeUI(parent)) {
    auto icon = UI->AddNew<Engine::Image>("IconImg");
    icon->sizeDelta = {380, 380};
    icon->preserveAspect = true;
    icon->hideWithoutSprite = true;
    IconImg = icon.get();
    auto title = UI->AddNew<Engine::Text>("TitleTxt", "", Style::HeadingSize, true);
    title->sizeDelta = {900, 180};
    title->shadowColor = Style::TextShadow;
    TitleTxt = title.get();
}

void UnlockedValue::Init(const std::string& iconPath, int value, const std::string& context) {
    TitleTxt->SetText(std::to_string(value) + " " + context + "\nClaimed!");
    IconImg->SetSprite(iconPath);
    PlaceCenter();
}

void UnlockedValue::Appear() {
    UI->SetActive(true);
    TitleTxt->SetActive(true);
    TitleTxt->color = {1, 1, 1, 0};
    TitleTxt->anchoredPosition = {0, 100};
    Engine::NodeTweens::TextColor(*TitleTxt, Engine::Color::White(), 0.25f);
    Engine::NodeTweens::MoveY(*TitleTxt, TitleY, 0.5f);
    UI->SetAsLastSibling();
}

void UnlockedValue::Disappear() {
    Engine::Text* title = TitleTxt;
    Engine::NodeTweens::TextColor(*title, {1, 1, 1, 0}, 0.1f)->OnComplete([title] { title->SetActive(false); });
}
