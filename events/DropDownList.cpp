/*
 * Builds a button showing the current choice and a hidden panel of option cells that hangs below
 * it. A tap on the button toggles the panel; a tap on a cell goes through Select, which changes
 * index_ and the label together, and then Close. SetOptions rebuilds the cells and sizes the panel
 * to hold them, so until it has run there is nothing to choose.
 */
#include "events/DropDownList.h"

#include <algorithm>

#include "engine/scene/GridLayout.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "shell/Style.h"

namespace {
constexpr float CellHeight = 72;
constexpr float Spacing = 8;
// The panel picture draws its frame inside its rectangle: the cells keep clear of it.
constexpr float Padding = 44;
constexpr float BottomFrame = 24;  // its lower frame is thicker
}  // namespace

// At least one column is kept, since SetOptions divides by columns_ to count the rows.
DropDownList::DropDownList(std::string name, Engine::Vec2 size, int columns, float cellWidth)
    : Engine::Button(std::move(name)), columns_(std::max(columns, 1)), cellWidth_(cellWidth) {
    SetSprite("Textures/UI/button_secondary");
    drawMode = DrawMode::Sliced;
    if (!GetSprite()) color = Style::Violet;
    sizeDelta = size;
    auto label = AddNew<Engine::Text>("Label", "", Style::BodySize, true);
    label->StretchToParent(16, 8, 16, 8);
    label->bestFit = true;
    label->shadowColor = Style::TextShadow;
    Label = label.get();

    // The options open below the control, over what follows it.
    auto list = AddNew<Engine::Image>("List");
    list->SetSprite("Textures/UI/panel");
    list->drawMode = DrawMode::Sliced;
    if (!list->GetSprite()) list->color = Style::PanelFill;
    // The panel's top centre hangs from the control's bottom centre, so a larger sizeDelta extends
    // it downwards.
    list->anchorMin = list->anchorMax = {0.5f, 0};
    list->pivot = {0.5f, 1};
    list->blocksPointer = true;
    List = list.get();
    auto grid = list->AddNew<Engine::GridLayout>("Grid");
    grid->StretchToParent(Padding, Padding + BottomFrame, Padding, Padding);
    grid->spacing = {Spacing, Spacing};
    grid->columns = columns_;
    grid_ = grid.get();
    list->SetActive(false);
    AddListener([this] { IsOpen() ? Close() : Open(); });
}

void DropDownList::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    grid_->RemoveAllChildren();
    grid_->cellSize = {cellWidth_, CellHeight};
    for (size_t i = 0; i < options_.size(); ++i) {
        // Plain cells: a sliced button picture cannot shrink to a cell this small.
        auto option = grid_->AddNew<Engine::Button>(std::to_string(i));
        option->color = Style::Primary;
        auto text = option->AddNew<Engine::Text>("Label", options_[i], Style::CaptionSize, true);
        text->StretchToParent(6, 4, 6, 4);
        text->bestFit = true;
        option->AddListener([this, i] {
            Select(static_cast<int>(i));
            Close();
        });
    }
    // Rounds up to whole rows: 7 options in 3 columns give (7 + 2) / 3 = 3, and a height of 3 * 72
    // + 2 * 8 + 2 * 44 + 24 = 344. Without options the max keeps the number of gaps from becoming
    // -1.
    const int rows = (static_cast<int>(options_.size()) + columns_ - 1) / columns_;
    List->sizeDelta = {columns_ * cellWidth_ + (columns_ - 1) * Spacing + 2 * Padding,
                       rows * CellHeight + std::max(rows - 1, 0) * Spacing + 2 * Padding + BottomFrame};
    // An earlier choice is dropped even when its text is among the new options.
    index_ = 0;
    Label->SetText(Value());
}

void DropDownList::Select(int index) {
    if (index < 0 || index >= static_cast<int>(options_.size())) return;
    index_ = index;
    Label->SetText(Value());
}

bool DropDownList::Select(const std::string& option) {
    const auto found = std::find(options_.begin(), options_.end(), option);
    if (found == options_.end()) return false;
    Select(static_cast<int>(found - options_.begin()));
    return true;
}

std::string DropDownList::Value() const {
    // index_ is 0 even without options, so this bound check is what yields the empty text.
    return index_ < static_cast<int>(options_.size()) ? options_[static_cast<size_t>(index_)] : std::string();
}

void DropDownList::Open() {
    // In front of the other controls of the dialog, so its options take the taps.
    if (Parent()) SetAsLastSibling();
    // Cancels the control's own sideways offset: at x = 150 the panel goes to -150.
    List->anchoredPosition = {-anchoredPosition.x, -Spacing};
    List->SetActive(true);
}

void DropDownList::Close() { List->SetActive(false); }

bool DropDownList::IsOpen() const { return List->ActiveSelf(); }
