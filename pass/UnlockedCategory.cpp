/*
 * Builds one picture with a title and a name, and refills it for each reward that needs it. The
 * constructor makes the nodes once; Init then sets texts and pictures and puts the item in the
 * center, Appear brings the texts in, and Disappear fades them out. Init has to come before
 * Appear, because it hides the texts that Appear animates.
 */
#include "pass/UnlockedCategory.h"

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "shell/GameManager.h"
#include "economy/TopBarPanel.h"
#include "shell/Style.h"
#include "shell/audio/AudioManager.h"

namespace {
constexpr float TitleY = 360;
constexpr float NameY = -280;
constexpr float AppearSeconds = 0.25f;
constexpr float FadeSeconds = 0.1f;

}  // namespace

UnlockedCategory::UnlockedCategory(Engine::Node& parent) : Moveable(MakeUI(parent, "CategoryUI", {600, 900})) {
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
    TitleTxt = AddTitle(*UI);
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
        // The same item serves rewards with and without a background, so the picture of an earlier
        // Init has to be cleared.
        RoundedImg->SetSprite(std::string());
        IconImg->color = {DarkIcon, DarkIcon, DarkIcon, 1};
    } else {
        RoundedImg->SetSprite(roundedPath);
        IconImg->color = Engine::Color::White();
    }
    // Hidden until Appear, so the texts don't stand there before their animation.
    TitleTxt->SetActive(false);
    NameTxt->SetActive(false);
    PlaceCenter();
}

void UnlockedCategory::Appear() {
    UI->SetActive(true);
    RiseIn(*TitleTxt, Engine::Color::White(), 100, TitleY, AppearSeconds, AppearSeconds);
    RiseIn(*NameTxt, Style::Gold, -100, NameY, AppearSeconds, AppearSeconds);
    // The bar can be null, and then only its refresh is skipped; the item itself still appears.
    if (TopBarPanel* bar = GameManager::Instance()->TopBarPanel) {
        bar->UpdateCoin();
        bar->UpdateGem();
    }
    UI->SetAsLastSibling();
    AudioManager::Instance().Play(AudioManager::Names::Pass_Category_Unlocked, false);
}

void UnlockedCategory::Disappear() {
    // Only the texts fade. The pictures stay visible, because the item remains in the carousel and
    // is moved aside.
    FadeOut(*TitleTxt, FadeSeconds);
    FadeOut(*NameTxt, FadeSeconds);
}
