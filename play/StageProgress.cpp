/*
 * Builds one stage cell from child nodes and switches it between three looks: played, next to
 * play, and still further off. SetValue and Activate are the two ways in, and both start with
 * HideResult, so a cell can be reused without art left from its last look. Dimming passes through
 * SetPresence, which keeps the slot's alpha and the label's colour in step. The timed changes run
 * as delayed tweens whose setters hold weak pointers.
 */
#include "play/StageProgress.h"

#include <algorithm>

#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "play/NodeAnimations.h"
#include "shell/Style.h"
#include "shell/Widgets.h"
#include "shell/audio/AudioManager.h"

namespace {
// Both the length of each tween and the wait before a result starts. A result therefore runs from
// 0.25 s to 0.5 s, which is when a cell activated at the same moment begins to grow.
constexpr float Step = 0.25f;
constexpr float ActivateDelay = 0.5f;
constexpr float MarkSize = 64;
constexpr float StarSize = 72;
// Score, star and cell colours, full score first.
constexpr Engine::Color StarYellow = Engine::Color::FromRgb(0xFFD83D);
constexpr Engine::Color Faded = Engine::Color::FromRgb(0xCFC6F2);
constexpr Engine::Color CellDim{0.86f, 0.86f, 0.9f, 1};
}  // namespace

// The label counts from 1 but the node name from 0, so stage 1 is the node "0".
StageProgress::StageProgress(int number) : Engine::Node(std::to_string(number - 1)) {
    sizeDelta = {CellSize, CellSize + 70};
    StarBgColors = {Engine::Color::White(), CellDim};
    StarScoreColors = {StarYellow, Faded};

    auto label = AddNew<Engine::Text>("StageLabel", "Stage " + std::to_string(number), LabelSmall, true);
    Widgets::Rim(*label);
    label->sizeDelta = {CellSize + 24, 60};
    label->anchoredPosition = {0, CellSize / 2 + 8};
    label->color = Style::TextLight;
    label->shadowColor = Style::TextShadow;
    StageLabel = label.get();

    auto slot = AddNew<Engine::Image>("Slot");
    slot->SetSprite("Textures/UI/stage_cell");
    slot->sizeDelta = {CellSize, CellSize};
    slot->anchoredPosition = {0, -35};
    // Without the cell art, a plain panel colour keeps the slot visible.
    if (!slot->GetSprite()) slot->color = Style::PanelFill;
    Slot = slot.get();

    // The star and the score are children of this image, so switching it on or off takes them
    // along.
    auto bg = slot->AddNew<Engine::Image>("StarBgImage");
    bg->SetSprite("Textures/UI/stage_cell_done");
    bg->StretchToParent();
    StarBgImage = bg.get();
    // The score is centred at (80, 68) of the 160-unit cell, the star above it.
    auto star = bg->AddNew<Engine::Image>("StarImage");
    star->SetSprite("Textures/UI/star");
    star->preserveAspect = true;
    star->sizeDelta = {StarSize, StarSize};
    star->anchoredPosition = {0, 36};
    StarImage = star.get();
    auto score = bg->AddNew<Engine::Text>("StarScore", "0", Style::NumberSize, true);
    Widgets::Rim(*score);
    score->sizeDelta = {CellSize - 16, 70};
    score->anchoredPosition = {0, -22};
    score->shadowColor = Style::TextShadow;
    StarScore = score.get();

    auto correct = slot->AddNew<Engine::Image>("CorrectImage");
    correct->SetSprite("Textures/UI/tick");
    correct->sizeDelta = {MarkSize, MarkSize};
    // The tick and the cross share this spot, 64 units right of and below the centre. SetValue
    // shows only one of them.
    correct->anchoredPosition = {CellSize / 2 - 16, -CellSize / 2 + 16};
    CorrectImage = correct.get();
    auto wrong = slot->AddNew<Engine::Image>("WrongImage");
    wrong->SetSprite("Textures/UI/cross");
    wrong->sizeDelta = {MarkSize, MarkSize};
    wrong->anchoredPosition = {CellSize / 2 - 16, -CellSize / 2 + 16};
    WrongImage = wrong.get();
    // Must follow the creation of all the children, because both calls use the stored pointers. A
    // new cell starts out as a later, dimmed stage.
    HideResult();
    SetLabel(LabelSmall, DimmedAlpha);
}

Engine::Color StageProgress::Blend(const std::array<Engine::Color, 2>& pair, int score) {
    // 0.05 is one twentieth: a score of 10 gives 0.5, halfway between the colours, and 20 or more
    // gives 1. The clamp keeps scores outside 0 to 20 from overshooting either colour.
    const float t = std::clamp(score * 0.05f, 0.0f, 1.0f);
    return pair[1] + (pair[0] - pair[1]) * t;
}

void StageProgress::HideResult() {
    for (Engine::Node* node : std::initializer_list<Engine::Node*>{StarBgImage, CorrectImage, WrongImage}) {
        NodeAnimations::Stop(*node);
        node->SetActive(false);
    }
}

void StageProgress::SetLabel(float size, float alpha) {
    NodeAnimations::Stop(*StageLabel);
    StageLabel->fontSize = size;
    SetPresence(alpha);
}

void StageProgress::SetPresence(float presence) {
    presence_ = std::clamp(presence, DimmedAlpha, 1.0f);
    Slot->SetAlpha(presence_);
    // Maps DimmedAlpha..1 onto 0..1 for the label's colour: a presence of 0.25 gives 0, 0.625
    // gives 0.5 and 1 gives 1.
    const float t = (presence_ - DimmedAlpha) / (1 - DimmedAlpha);
    StageLabel->color = NotYetColor + (Style::TextLight - NotYetColor) * t;
}

void StageProgress::SetValue(int score) {
    HideResult();
    // Scores are whole numbers, so only 0 or less counts as failed and gets the fail cell, the
    // cross and the fail sound.
    const bool scored = score >= 1;
    StarBgImage->SetSprite(scored ? "Textures/UI/stage_cell_done" : "Textures/UI/stage_cell_fail");
    StarBgImage->SetActive(true);
    SetLabel(LabelSmall, 1);

    const Engine::Color bg = Blend(StarBgColors, score);
    const Engine::Color scoreColor = Blend(StarScoreColors, score);
    Engine::NodeTweens::Tint(*StarBgImage, bg, Step)->SetDelay(Step);
    Engine::NodeTweens::Tint(*StarImage, scoreColor, Step)->SetDelay(Step);
    Engine::NodeTweens::TextColor(*StarScore, scoreColor, Step)->SetDelay(Step);
    StarScore->SetText("0");
    std::weak_ptr<Engine::Node> weak = StarScore->weak_from_this();
    Engine::Tween::Value<int>(0, score, Step,
                              [weak](int shown) {
                                  if (auto text = std::static_pointer_cast<Engine::Text>(weak.lock()))
                                      text->SetText(std::to_string(shown));
                              })
        ->SetDelay(Step)
        ->SetLink(StarScore->LifetimeToken());

    Engine::Image* mark = scored ? CorrectImage : WrongImage;
    // Starts at nothing, since the mark is already active while its tween waits and would
    // otherwise show at full size.
    mark->scale = {0, 0};
    mark->SetActive(true);
    // The sound waits for the mark to finish growing, about half a second after the call. The
    // callback captures only the flag, so it needs nothing from the cell.
    Engine::NodeTweens::Scale(*mark, 1.0f, Step)->SetDelay(Step)->OnComplete([scored] {
        AudioManager::Instance().Play(scored ? AudioManager::Names::Done_Progress : AudioManager::Names::Fail_Progress,
                                      false);
    });
}

void StageProgress::Activate(bool b) {
    HideResult();
    if (!b) {
        SetLabel(LabelSmall, DimmedAlpha);
        return;
    }
    NodeAnimations::Stop(*StageLabel);
    std::weak_ptr<Engine::Node> weak = StageLabel->weak_from_this();
    // The growth starts at LabelSmall whatever the current size, so the label should be at that
    // size beforehand, as the constructor, SetValue and Activate(false) leave it.
    Engine::Tween::Value<float>(LabelSmall, LabelLarge, Step,
                                [weak](float size) {
                                    if (auto text = std::static_pointer_cast<Engine::Text>(weak.lock()))
                                        text->fontSize = size;
                                })
        ->SetDelay(ActivateDelay)
        ->SetLink(StageLabel->LifetimeToken());
    std::weak_ptr<Engine::Node> self = weak_from_this();
    // Starts from the current presence: a dimmed cell brightens from 0.25, while one already at 1
    // shows no change. The fallback of 1 only serves a cell that is gone.
    Engine::Tween::To<float>(
        [self] {
            auto stage = std::static_pointer_cast<StageProgress>(self.lock());
            return stage ? stage->presence_ : 1.0f;
        },
        [self](float presence) {
            if (auto stage = std::static_pointer_cast<StageProgress>(self.lock())) stage->SetPresence(presence);
        },
        1.0f, Step)
        ->SetDelay(ActivateDelay)
        ->SetLink(StageLabel->LifetimeToken());
}
