#pragma once
#include <array>

#include "engine/scene/Node.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// The lower part of the level-end screen: the level's five answers as a row
// of ticks (scored stages) and crosses, on a dark holder, and a consoling
// line over it when the level earned no stars at all.
class LevelAnswersRow : public Engine::Node {
public:
    static constexpr int StageCount = 5;
    static constexpr const char* NoStarsText = "No stars this time. You'll get them next level!";

    LevelAnswersRow();
    // Shows one mark per stage score (above 0 = answered right).
    void Show(const std::array<int, StageCount>& scores);

    std::array<Engine::Image*, StageCount> Marks{};
    Engine::Text* Consolation = nullptr;
};
