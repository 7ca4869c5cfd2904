/*
 * Builds a panel whose label shrinks to fit and fades together with the panel's opacity group.
 */
#include "play/QuestionPanel.h"

#include "engine/scene/Text.h"
#include "shell/Style.h"

QuestionPanel::QuestionPanel(std::string name, Engine::Vec2 size) : Engine::Node(std::move(name)) {
    sizeDelta = size;
    auto label = AddNew<Engine::Text>("Label", "", Style::QuestionSize, true);
    label->color = Style::TextDark;
    label->bestFit = true;
    label->minFontSize = 30;
    label->lineSpacing = 1.2f;
    Label = label.get();
    Opacity.Add(*label);
    PlaceLabel({0, 0}, size);
}

void QuestionPanel::PlaceLabel(Engine::Vec2 position, Engine::Vec2 size) {
    Label->anchoredPosition = position;
    Label->sizeDelta = size;
}

void QuestionPanel::FadeInPanel() {
    // Opacity drops before the panel is activated, so it does not flash at full strength during
    // the 0.35 s delay.
    Opacity.FadeOut();
    SetActive(true);
    Opacity.FadeIn(true, FadeSeconds, FadeDelay);
}
