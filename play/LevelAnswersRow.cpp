/*
 * Builds the row of marks and a hidden line of text once, then swaps sprites and visibility each
 * time a level's scores are shown.
 */
#include "play/LevelAnswersRow.h"

#include <string>

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

namespace {
constexpr Engine::Vec2 HolderSize{760, 150};
constexpr float MarkSize = 108;
constexpr float MarkStep = 140;
constexpr float ConsolationY = 130;
}  // namespace

LevelAnswersRow::LevelAnswersRow() : Engine::Node("AnswersRow") {
    sizeDelta = HolderSize;
    auto holder = AddNew<Engine::Image>("Holder");
    Widgets::PillLook(*holder);
    for (int i = 0; i < StageCount; ++i) {
        // Centres the marks around x = 0: the offsets are -280, -140, 0, 140 and 280, so the outer
        // marks end at 334 either side, inside the holder's 380. The float divisor gives the half
        // step an even count would need.
        auto mark = Widgets::Picture(*this, std::to_string(i), "Textures/UI/cross",
                                     {MarkStep * (i - (StageCount - 1) / 2.0f), 0}, {MarkSize, MarkSize});
        Marks[i] = mark.get();
    }
    auto consolation = AddNew<Engine::Text>("Consolation", NoStarsText, Style::BodySize, true);
    consolation->sizeDelta = {960, 110};
    consolation->anchoredPosition = {0, ConsolationY};
    consolation->bestFit = true;
    consolation->minFontSize = 32;
    consolation->shadowColor = Style::TextShadow;
    Widgets::Rim(*consolation);
    consolation->SetActive(false);
    Consolation = consolation.get();
}

void LevelAnswersRow::Show(const std::array<int, StageCount>& scores) {
    int total = 0;
    for (int i = 0; i < StageCount; ++i) {
        Marks[i]->SetSprite(scores[i] > 0 ? "Textures/UI/tick" : "Textures/UI/cross");
        total += scores[i];
    }
    // A single scored stage hides the line: scores 0, 0, 2, 0, 0 give one tick, four crosses and a
    // total of 2.
    Consolation->SetActive(total == 0);
}
