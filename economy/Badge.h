#pragma once
#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace Engine {
class Button;
class Image;
class ParticleBurst;
class Text;
class Tween;
}  // namespace Engine
class Transitionable;

// The rank emblem on the home and level-selection screens: the rank's
// picture with a star and the rank number over a soft sparkle, and a dot
// when pass rewards are waiting. Shown after a level that reached a new
// rank, it celebrates it once (the rank is saved first, then the sound, the
// emblem shrinking, the new picture and number, the emblem growing and a
// splash). Tapping the emblem opens the pass track from the screen it sits on.
class Badge : public Engine::Node {
public:
    static constexpr float ShrinkSeconds = 0.5f;
    static constexpr float GrowSeconds = 0.5f;

    Badge();

    // Shows the badge for `from`; celebrates a rank reached since the last show.
    void Show(Transitionable* from);
    void Hide();
    void StartParticles();
    void StopParticles();

    // Whether a tap opens the pass track (off while a dialog covers the scene).
    bool CanClick() const { return _canClick; }
    void CanClick(bool canClick) { _canClick = canClick; }
    void SetTappable(bool tappable) { CanClick(tappable); }
    // The rank the emblem shows now.
    int ShownRank() const { return shownRank_; }
    bool Celebrating() const;

    // The picture of a rank's emblem and of its number.
    static std::string RankPicture(int rank);
    static std::string NumberPicture(int rank);

    Engine::ParticleBurst* BackParticle = nullptr;
    Engine::ParticleBurst* SplashParticle = nullptr;
    // The emblem; it carries the tap area.
    Engine::Button* RankSprite = nullptr;
    Engine::Image* StarSprite = nullptr;
    Engine::Image* RankValueSprite = nullptr;
    Engine::Image* NotifySprite = nullptr;
    Engine::Text* RankLabel = nullptr;

private:
    void ShowRank(int rank);
    void OnEmblemTapped();

    Transitionable* _fromScene = nullptr;
    bool _canClick = true;
    int shownRank_ = 0;
    std::shared_ptr<Engine::Tween> celebration_;
};
