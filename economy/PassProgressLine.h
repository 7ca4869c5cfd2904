#pragma once
#include <string>

#include "engine/scene/Node.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
class Transitionable;

// The pass progress line on the home screen: the rank the player's levels
// have reached, a small bar of the way to the next rank and that share in
// per cent ("Pass complete" past the last rank). A tap opens the pass track
// from the screen it sits on, as the rank badge does.
class PassProgressLine : public Engine::Node {
public:
    static constexpr float Width = 760;
    static constexpr float Height = 110;

    PassProgressLine();

    // Reads the rank and the share of the next one from the rank manager.
    void Load(Transitionable* from);
    // Shows `rank` and `percent` (0 to 100) of the way to the next rank;
    // `complete` when no rank is left to reach.
    void Show(int rank, float percent, bool complete);
    // Whether a tap opens the pass track (off while a dialog covers the scene).
    void SetTappable(bool tappable) { tappable_ = tappable; }
    // The bar's filled share, 0 to 1.
    float Filled() const { return filled_; }

    void Layout() override;

    Engine::Button* Card = nullptr;
    Engine::Text* RankText = nullptr;
    Engine::Image* BarFill = nullptr;
    Engine::Text* RatioText = nullptr;

private:
    Transitionable* from_ = nullptr;
    bool tappable_ = true;
    float filled_ = 0;
};
