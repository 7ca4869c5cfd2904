/*
 * Shows what a chest gave: a burst of sparkles and a holder with the coin and gem amounts. The
 * constructor builds both and ends in Clear, so nothing shows at first. A screen then calls Burst
 * and Show when its chest opens, and Clear when a closed chest is back.
 */
#include "rewards/ChestWinnings.h"

#include <string>

#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/ParticleBurst.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

namespace {
constexpr Engine::Vec2 HolderSize{640, 130};
constexpr float IconSize = 96;
constexpr float PartOffset = 150;
constexpr float PopSeconds = 0.3f;

// One amount: its icon and "+N" in the number style.
Engine::Node* AddPart(Engine::Node& holder, const char* name, const char* icon, Engine::Text*& text) {
    auto part = holder.AddNew<Engine::Node>(name);
    part->sizeDelta = {HolderSize.x / 2, HolderSize.y};
    Widgets::Picture(*part, "Icon", icon, {-80, 0}, {IconSize, IconSize});
    auto number = part->AddNew<Engine::Text>("Amount", "", Style::NumberSize, true);
    number->sizeDelta = {170, 90};
    number->anchoredPosition = {50, 0};
    number->hAlign = Engine::Text::HAlign::Left;
    number->bestFit = true;
    number->shadowColor = Style::TextShadow;
    Widgets::Rim(*number);
    text = number.get();
    return part.get();
}
}  // namespace

ChestWinnings::ChestWinnings() : Engine::Node("Winnings") {
    sizeDelta = HolderSize;
    auto sparkles = AddNew<Engine::ParticleBurst>("Sparkles");
    sparkles->SetSprite("Textures/Particles/sparkle");
    sparkles->burstCount = 40;
    sparkles->lifetime = 1.1f;
    sparkles->speedMin = 350;
    sparkles->speedMax = 900;
    sparkles->sizeMin = 30;
    sparkles->sizeMax = 70;
    sparkles->startColor = Engine::Color::FromRgb(0xFFF0A6);
    // The alpha of 0 makes the sparkles fade out as they age.
    sparkles->endColor = {1.0f, 0.79f, 0.2f, 0};
    Sparkles = sparkles.get();

    auto holder = AddNew<Engine::Image>("Holder");
    Widgets::PillLook(*holder);
    Holder = holder.get();
    CoinPart = AddPart(*holder, "Coin", "Textures/UI/coin", CoinText);
    GemPart = AddPart(*holder, "Gem", "Textures/UI/gem", GemText);
    Clear();
}

// With this node at y = -270, scale 1 and the mouth at y = 190, the sparkles go to y = 460. The
// scale divides, so it must not be 0.
void ChestWinnings::Burst(Engine::Vec2 mouth) {
    // In this node's own units: a scaled-down node still bursts at the mouth.
    Sparkles->anchoredPosition = {(mouth.x - anchoredPosition.x) / scale.x, (mouth.y - anchoredPosition.y) / scale.y};
    Sparkles->Play();
}

void ChestWinnings::Show(int coins, int gems) {
    CoinText->SetText("+" + std::to_string(coins));
    GemText->SetText("+" + std::to_string(gems));
    CoinPart->SetActive(coins > 0);
    GemPart->SetActive(gems > 0);
    // One amount sits in the middle; two share the holder.
    const bool both = coins > 0 && gems > 0;
    // Coins alone stand at x = 0; coins and gems together stand at -150 and 150.
    CoinPart->anchoredPosition = {both ? -PartOffset : 0, 0};
    GemPart->anchoredPosition = {both ? PartOffset : 0, 0};
    Holder->SetActive(coins > 0 || gems > 0);
    // Starting from 0.6 on each call lets the pop play again; OutBack swings a little past full
    // size before it settles.
    Holder->scale = {0.6f, 0.6f};
    Engine::NodeTweens::Scale(*Holder, 1.0f, PopSeconds)->SetEase(Engine::Ease::OutBack);
}

// Hiding the holder takes both parts with it; Show switches it on again.
void ChestWinnings::Clear() {
    Sparkles->Stop(true);
    Holder->SetActive(false);
}
