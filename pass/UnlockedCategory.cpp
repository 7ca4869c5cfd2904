#include "pass/UnlockedCategory.h"

#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "shell/GameManager.h"
#include "economy/TopBarPanel.h"
#include "shell/Style.h"
#include "shell/audio/AudioManager.h"

namespace {
constexpr float TitleY = 360;
constexpr float NameY = -280;
constexpr float AppearSeconds = 0.25f;
constexpr float FadeSeconds = 0.1f;

Engine::Node* MakeUI(Engine::Node& parent) {
    auto ui = parent.AddNew<Engine::Node>("CategoryUI");
    ui->sizeDelta = {600, 900};
    ui->SetActive(false);
    return ui.get();
}
}  // namespace

UnlockedCategory::UnlockedCategory(Engine::Node& parent) : Moveable(MakeUI(parent)) {
    auto rounded = UI->AddNew<Engine::Image>("RoundedImg");
    rounded->sizeDelta = {440, 440};
    rounded->preserveAspect = true;
    rounded->hideWithoutSprite = true;
    RoundedImg = rounded.get();
    auto icon = UI->AddNew<Engine::Image>("IconImg");
    icon->sizeDelta = {340, 340};
    icon->preserveAspect = true;
    icon->hideWithoutSprite = true;
    IconImg = icon.get();
    auto title = UI->AddNew<Engine::Text>("TitleTxt", "", Style::HeadingSize, true);
    title->sizeDelta = {900, 180};
    title->shadowColor = Style::TextShadow;
    TitleTxt = title.get();
    auto name = UI->AddNew<Engine::Text>("NameTxt", "", Style::HeadingSize, true);
    name->sizeDelta = {900, 100};
    name->color = Style::Gold;
    name->shadowColor = Style::TextShadow;
    NameTxt = name.get();
}

void UnlockedCategory::Init(const std::string& title, std::shared_ptr<Engine::Sprite> icon, const std::string& name,
                            const std::string& roundedPath) {
    TitleTxt->SetText(title);
    IconImg->SetSprite(std::move(icon));
    NameTxt->SetText(name);
    if (roundedPath.empty()) {
        RoundedImg->SetSprite(std::string());
        IconImg->color = {DarkIcon, DarkIcon, DarkIcon, 1};
    } else {
        RoundedImg->SetSprite(roundedPath);
        IconImg->color = Engine::Color::White();
    }
    TitleTxt->SetActive(false);
    NameTxt->SetActive(false);
    PlaceCenter();
}

void UnlockedCategory::Appear() {
    UI->SetActive(true);
    TitleTxt->SetActive(true);
    TitleTxt->color = {1, 1, 1, 0};
    TitleTxt->anchoredPosition = {0, 100};
    Engine::NodeTweens::TextColor(*TitleTxt, Engine::Color::White(), AppearSeconds);
    Engine::NodeTweens::MoveY(*TitleTxt, TitleY, AppearSeconds);
    NameTxt->SetActive(true);
    Engine::Color nameColor = Style::Gold;
    NameTxt->color = {nameColor.r, nameColor.g, nameColor.b, 0};
    NameTxt->anchoredPosition = {0, -100};
    Engine::NodeTweens::TextColor(*NameTxt, nameColor, AppearSeconds);
    Engine::NodeTweens::MoveY(*NameTxt, NameY, AppearSeconds);
    if (TopBarPanel* bar = GameManager::Instance()->TopBarPanel) {
        bar->UpdateCoin();
        bar->UpdateGem();
    }
    UI->SetAsLastSibling();
    AudioManager::Instance().Play(AudioManager::Names::Pass_Category_Unlocked, false);
}

void UnlockedCategory::Disappear() {
    for (Engine::Text* text : {TitleTxt, NameTxt}) {
        Engine::Color clear = text->color;
        clear.a = 0;
        Engine::NodeTweens::TextColor(*text, clear, FadeSeconds)->OnComplete([text] { text->SetActive(false); });
    }
}
