#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Button.h"

namespace Engine {
class GridLayout;
class Image;
class Text;
}  // namespace Engine

// A drop-down list: a control showing the chosen option; a tap opens the
// options in a grid below it (centred under the control's parent), and a tap
// on one chooses it and closes the grid.
class DropDownList : public Engine::Button {
public:
    // A control of `size` whose options open in `columns` columns of cells
    // `cellWidth` wide.
    DropDownList(std::string name, Engine::Vec2 size, int columns, float cellWidth);

    // Replaces the options; the first one is chosen.
    void SetOptions(std::vector<std::string> options);
    const std::vector<std::string>& Options() const { return options_; }
    // Chooses option `index` (ignored when out of range).
    void Select(int index);
    // Chooses the option with that text; false when there is none.
    bool Select(const std::string& option);
    int Index() const { return index_; }
    // The chosen option's text (empty without options).
    std::string Value() const;

    void Open();
    void Close();
    bool IsOpen() const;

    Engine::Text* Label = nullptr;
    Engine::Image* List = nullptr;

private:
    std::vector<std::string> options_;
    int index_ = 0;
    int columns_;
    float cellWidth_;
    Engine::GridLayout* grid_ = nullptr;
};
