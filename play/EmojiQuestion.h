#pragma once
#include <string>
#include <vector>

#include "play/QuestionPanel.h"

namespace Engine {
class GridLayout;
class Image;
}  // namespace Engine

// The panel of an emoji question: a row of picture slots (the emoji that
// spell the answer) above the question. The cells are squares sized for
// every slot of the row, so fewer pictures sit centred at the same size.
class EmojiQuestion : public QuestionPanel {
public:
    static constexpr int SlotCount = 4;

    explicit EmojiQuestion(Engine::Vec2 size);

    // Shows one picture per file in the first slots and hides the others,
    // then sizes the cells.
    void LoadPictures(const std::vector<std::string>& files);
    // The side of a cell: (panel width − spacing × (slots − 1) − padding) ÷ slots.
    float CellSide() const;

    Engine::GridLayout* Grid = nullptr;
    std::vector<Engine::Image*> ImageList;
    float PaddingLeft = 24;
    float PaddingRight = 24;
};
