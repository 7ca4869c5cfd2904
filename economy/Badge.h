#pragma once
#include <memory>

#include "engine/scene/Button.h"

namespace Engine {
class ParticleBurst;
class Text;
}  // namespace Engine
class Transitionable;

// The rank emblem shown on the home and level-selection screens: the
// player's rank picture over a soft background sparkle. Tapping it opens the
// pass track from the scene it sits on.
class Badge : public Engine::Button {
public:
    Badge();

    // Shows the badge for `scene`: the player's rank picture and number.
    void Show(Transitionable* scene);
    void StartParticles();
    void StopParticles();
    // Whether a tap opens the pass track (off while a dialog covers the scene).
    void SetTappable(bool tappable) { interactable = tappable; }

    Engine::ParticleBurst* BackParticle = nullptr;
    Engine::ParticleBurst* SplashParticle = nullptr;

private:
    Transitionable* scene_ = nullptr;
    Engine::Text* rankLabel_ = nullptr;
};
