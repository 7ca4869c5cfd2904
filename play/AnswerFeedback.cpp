/*
 * Plays the effects that end a question, using three nodes built once and hidden or restarted as
 * needed. CelebrateRight places the burst and the score at the answer and chains the score's
 * tweens by their delays, while ShowTimeUp pops in the caption. Neither hides its text afterwards,
 * so Reset has to run before the next question.
 */
#include "play/AnswerFeedback.h"

#include "engine/scene/NodeTweens.h"
#include "engine/scene/ParticleBurst.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "play/AnswerOption.h"
#include "play/NodeAnimations.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

namespace {
constexpr Engine::Color StarYellow = Engine::Color::FromRgb(0xFFD83D);
constexpr Engine::Color MintLight = Engine::Color::FromRgb(0x7EE6A4);
// The caption sits over the second and third answers.
constexpr float TimeUpY = -300;
}  // namespace

AnswerFeedback::AnswerFeedback() : Engine::Node("AnswerFeedback") {
    StretchToParent();
    auto burst = AddNew<Engine::ParticleBurst>("Burst");
    burst->SetSprite("Textures/Particles/sparkle");
    burst->burstCount = 30;
    burst->lifetime = 0.8f;
    burst->speedMin = 300;
    burst->speedMax = 700;
    burst->spawnRadius = 120;
    burst->gravity = -600;
    burst->startColor = MintLight;
    // Keeps the yellow and lowers only alpha, so sparkles fade out without turning dark.
    burst->endColor = {StarYellow.r, StarYellow.g, StarYellow.b, 0};
    Burst = burst.get();

    auto pop = AddNew<Engine::Text>("ScorePop", "", Style::NumberSize + 16, true);
    pop->sizeDelta = {300, 110};
    pop->color = StarYellow;
    pop->shadowColor = Style::TextShadow;
    Widgets::Rim(*pop, 5);
    pop->SetActive(false);
    ScorePop = pop.get();

    auto caption = AddNew<Engine::Text>("TimeUpCaption", "Time's up!", Style::TitleSize, true);
    caption->sizeDelta = {980, 150};
    caption->anchoredPosition = {0, TimeUpY};
    caption->shadowColor = Style::TextShadow;
    Widgets::Rim(*caption, 6);
    caption->SetActive(false);
    TimeUpCaption = caption.get();
}

Engine::Vec2 AnswerFeedback::FromCanvas(Engine::Vec2 canvasPoint) const {
    // Worked out at each call, because this node's place on the canvas can change between calls.
    return LocalToCanvas().Inverse().Apply(canvasPoint);
}

void AnswerFeedback::Reset() {
    Burst->Stop(true);
    for (Engine::Text* text : {ScorePop, TimeUpCaption}) {
        // Stops the animations before hiding, or a delayed flight could still move a text that the
        // next question shows again.
        NodeAnimations::Stop(*text);
        text->SetActive(false);
    }
}

void AnswerFeedback::CelebrateRight(const AnswerOption& option, int score, const Engine::Node* counter) {
    const Engine::Vec2 from = FromCanvas(option.CanvasCenter());
    Burst->anchoredPosition = from;
    Burst->Play();
    // A right answer worth nothing gets the sparkles but no "+0".
    if (score <= 0) return;
    ScorePop->SetText("+" + std::to_string(score));
    ScorePop->anchoredPosition = from + Engine::Vec2{0, 60};
    ScorePop->scale = {0.4f, 0.4f};
    // The previous flight ended with alpha 0, so without this the score would stay invisible.
    ScorePop->color.a = 1;
    ScorePop->SetActive(true);
    Engine::NodeTweens::Scale(*ScorePop, 1.15f, PopSeconds)->SetEase(Engine::Ease::OutBack);
    // Without a counter the score stays over the answer at scale 1.15 until Reset.
    if (!counter) return;
    const Engine::Vec2 to = FromCanvas(counter->CanvasCenter());
    // The delays make the sequence: pop from 0 to 0.25 s, flight and shrinking from 0.25 to 0.95
    // s, fading from 0.95 to 1.1 s. The target is taken once, so a counter that moves during the
    // flight isn't followed.
    Engine::NodeTweens::Move(*ScorePop, to, FlySeconds)->SetDelay(PopSeconds)->SetEase(Engine::Ease::InOutCubic);
    Engine::NodeTweens::Scale(*ScorePop, 0.6f, FlySeconds)->SetDelay(PopSeconds)->SetEase(Engine::Ease::InCubic);
    Engine::NodeTweens::TextColor(*ScorePop, {StarYellow.r, StarYellow.g, StarYellow.b, 0}, 0.15f)
        ->SetDelay(PopSeconds + FlySeconds);
}

void AnswerFeedback::ShowTimeUp() {
    // Start values are set on each call, since the last pop left the scale at 1.
    TimeUpCaption->scale = {0.5f, 0.5f};
    TimeUpCaption->color.a = 1;
    TimeUpCaption->SetActive(true);
    Engine::NodeTweens::Scale(*TimeUpCaption, 1.0f, PopSeconds)->SetEase(Engine::Ease::OutBack);
}
