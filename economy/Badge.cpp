/*
 * Assembles a tappable rank picture with two particle effects and a label, all created as children
 * in the constructor. Show then supplies the scene and fills in the rank picture and text from the
 * saved game data. Until Show has been given a scene, a tap does nothing.
 */
#include "economy/Badge.h"

#include "engine/scene/ParticleBurst.h"
#include "engine/scene/Text.h"
#include "foundation/save/StorageManager.h"
#include "shell/GameManager.h"
#include "shell/Style.h"

Badge::Badge() : Engine::Button("Badge") {
    sizeDelta = {230, 230};
    preserveAspect = true;
    hideWithoutSprite = true;
    auto back = AddNew<Engine::ParticleBurst>("BackParticle");
    back->SetSprite("Textures/Particles/glow");
    back->looping = true;
    back->burstCount = 4;
    back->ratePerSecond = 6;
    back->speedMin = 20;
    back->speedMax = 60;
    back->gravity = 0;
    back->lifetime = 1.6f;
    back->sizeMin = 40;
    back->sizeMax = 90;
    back->spawnRadius = 80;
    back->startColor = {1, 0.9f, 0.6f, 0.7f};
    back->SetAsFirstSibling();
    // The raw pointers kept for the children do not own them; they are usable only as long as the
    // children exist.
    BackParticle = back.get();
    auto splash = AddNew<Engine::ParticleBurst>("SplashParticle");
    splash->SetSprite("Textures/Particles/star");
    // StartParticles and StopParticles leave this burst alone; it is reached through the public
    // SplashParticle pointer.
    splash->burstCount = 30;
    SplashParticle = splash.get();
    auto label = AddNew<Engine::Text>("Rank", "", Style::CaptionSize, true);
    label->sizeDelta = {200, 50};
    label->anchoredPosition = {0, -130};
    label->shadowColor = Style::TextShadow;
    rankLabel_ = label.get();
    AddListener([this] {
        // The scene is read at the time of the tap, so the latest one passed to Show is used.
        if (scene_) GameManager::Instance()->ShowBattlePassScroll(scene_);
    });
}

void Badge::Show(Transitionable* scene) {
    scene_ = scene;
    // The rank is read only here, so a later change appears after the next Show. Rank 7 gives the
    // picture "Textures/rank_images/7" and the label "Rank 7".
    const int rank = GameManager::Instance()->StorageManager->GameData.BadgeIndex;
    SetSprite("Textures/rank_images/" + std::to_string(rank));
    rankLabel_->SetText("Rank " + std::to_string(rank));
}

void Badge::StartParticles() { BackParticle->Play(); }

void Badge::StopParticles() { BackParticle->Stop(); }
