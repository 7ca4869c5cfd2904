/*
 * Lays out a row of picture slots in the top 55 percent of the panel with the question's label
 * below it. The slots are made once; LoadPictures then only fills them and switches them on and
 * off.
 */
#include "play/EmojiQuestion.h"

#include "engine/scene/GridLayout.h"
#include "engine/scene/Image.h"
#include "play/QuestionPicture.h"

namespace {
constexpr float Spacing = 24;
constexpr float RowShare = 0.55f;
}  // namespace

EmojiQuestion::EmojiQuestion(Engine::Vec2 size) : QuestionPanel("EmojiQuestion", size) {
    const float rowHeight = size.y * RowShare;
    auto grid = AddNew<Engine::GridLayout>("Grid");
    grid->columns = SlotCount;
    grid->spacing = {Spacing, Spacing};
    grid->sizeDelta = {size.x - PaddingLeft - PaddingRight, rowHeight};
    grid->anchoredPosition = {(PaddingLeft - PaddingRight) / 2, size.y / 2 - rowHeight / 2};
    Grid = grid.get();
    for (int i = 0; i < SlotCount; ++i) {
        auto slot = grid->AddNew<Engine::Image>(std::to_string(i));
        slot->preserveAspect = true;
        slot->hideWithoutSprite = true;
        slot->SetActive(false);
        Opacity.Add(*slot);
        ImageList.push_back(slot.get());
    }
    const float textHeight = size.y - rowHeight - Spacing;
    PlaceLabel({0, -size.y / 2 + textHeight / 2}, {size.x, textHeight});
    // This has to follow the loop, since CellSide counts the slots in ImageList and returns 0
    // while it is empty.
    Grid->cellSize = {CellSide(), CellSide()};
}

// A panel 820 wide with four slots gives (820 - 72 - 48) ÷ 4 = 175.
float EmojiQuestion::CellSide() const {
    const int slots = static_cast<int>(ImageList.size());
    if (slots == 0) return 0;
    return (sizeDelta.x - Grid->spacing.x * (slots - 1) - (PaddingLeft + PaddingRight)) / slots;
}

void EmojiQuestion::LoadPictures(const std::vector<std::string>& files) {
    for (Engine::Image* slot : ImageList) slot->SetActive(false);
    // Files beyond the number of slots are ignored.
    for (size_t i = 0; i < files.size() && i < ImageList.size(); ++i) {
        ImageList[i]->SetSprite(QuestionPicture::Load(files[i]));
        ImageList[i]->SetActive(true);
    }
    const float side = CellSide();
    Grid->cellSize = {side, side};
}
