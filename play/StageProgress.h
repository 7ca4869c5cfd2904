#pragma once
#include <array>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// One stage cell of the between-question screen: the stage's label above a
// cell that shows the stage's score with a star once it is played (green
// with a tick when it scored, coral with a cross when it did not), or an
// empty dashed cell for the stages still to come, the next one's label
// grown and the later ones dimmed. A dimmed stage shows its cell art at
// DimmedAlpha and its label, still fully opaque so it stays readable, in the
// muted "not yet" colour.
class StageProgress : public Engine::Node {
public:
    static constexpr float CellSize = 160;
    static constexpr float LabelSmall = 36;
    static constexpr float LabelLarge = 48;
    static constexpr float DimmedAlpha = 0.25f;
    // The label of a stage still to come: a muted lilac that reads as "not
    // yet" and, with the Night rim, stays well above 4.5:1.
    static constexpr Engine::Color NotYetColor = Engine::Color::FromRgb(0xB3AEC6);

    // The cell of stage `number` (1 to 5).
    explicit StageProgress(int number);

    // Shows the played stage's score, counting up to it with its colours.
    void SetValue(int score);
    // The coming stage (true), or a later one (false).
    void Activate(bool b);

    Engine::Image* StarBgImage = nullptr;
    Engine::Image* StarImage = nullptr;
    Engine::Text* StarScore = nullptr;
    Engine::Text* StageLabel = nullptr;
    Engine::Image* CorrectImage = nullptr;
    Engine::Image* WrongImage = nullptr;
    // The cell art, dimmed for the stages after the next one.
    Engine::Image* Slot = nullptr;
    // Index 0 for a full score, 1 for no score.
    std::array<Engine::Color, 2> StarBgColors;
    std::array<Engine::Color, 2> StarScoreColors;

    // The blend of a colour pair for a score: pair[1] at 0, pair[0] at 20 and above.
    static Engine::Color Blend(const std::array<Engine::Color, 2>& pair, int score);

private:
    void HideResult();
    void SetLabel(float size, float alpha);
    // How present the stage looks, DimmedAlpha (a later stage) to 1: the cell
    // art's alpha, and the label's colour from NotYetColor to white.
    void SetPresence(float presence);
    float presence_ = 1;
};
