/*
 * Builds the rank emblem as a small node tree and animates the change from one rank to the next.
 * The constructor creates the child nodes once and keeps plain pointers to them. Show then asks
 * RankManager whether the rank has moved, draws the old rank, and, if it has, saves the new one
 * and runs a shrink, swap and grow sequence. ShowRank does the drawing in both places, and a tap
 * leads to the pass track through the screen given to Show.
 */
#include "economy/Badge.h"

#include "economy/RankManager.h"
#include "engine/scene/Button.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/ParticleBurst.h"
#include "engine/scene/Text.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "foundation/log/Debug.h"
#include "foundation/save/StorageManager.h"
#include "shell/GameManager.h"
#include "shell/Style.h"
#include "shell/Widgets.h"
#include "shell/audio/AudioManager.h"

namespace {
constexpr float EmblemSize = 230;
constexpr float StarSize = 120;
constexpr float NumberSize = 72;
}  // namespace

// The star is a child of the emblem and the number a child of the star, so scaling the emblem
// during a celebration carries all three together.
Badge::Badge() : Engine::Node("Badge") {
    sizeDelta = {EmblemSize, EmblemSize};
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
    BackParticle = back.get();

    auto emblem = AddNew<Engine::Button>("RankSprite");
    emblem->StretchToParent();
    emblem->preserveAspect = true;
    // ShowRank sets the picture later, so until then there is none to draw.
    emblem->hideWithoutSprite = true;
    emblem->AddListener([this] { OnEmblemTapped(); });
    RankSprite = emblem.get();
    auto star = emblem->AddNew<Engine::Image>("StarSprite");
    star->SetSprite("Textures/UI/star");
    star->sizeDelta = {StarSize, StarSize};
    star->preserveAspect = true;
    StarSprite = star.get();
    auto number = star->AddNew<Engine::Image>("RankValueSprite");
    number->sizeDelta = {NumberSize, NumberSize};
    number->preserveAspect = true;
    number->hideWithoutSprite = true;
    RankValueSprite = number.get();

    auto splash = AddNew<Engine::ParticleBurst>("SplashParticle");
    splash->SetSprite("Textures/Particles/star");
    splash->burstCount = 30;
    SplashParticle = splash.get();

    auto dot = AddNew<Engine::Image>("NotifySprite");
    dot->SetSprite("Textures/UI/notify_dot");
    dot->sizeDelta = {56, 56};
    // 230 / 2 - 30 gives 85 on both axes, so the dot follows if EmblemSize changes.
    dot->anchoredPosition = {EmblemSize / 2 - 30, EmblemSize / 2 - 30};
    NotifySprite = dot.get();

    auto label = AddNew<Engine::Text>("Rank", "", Style::CaptionSize, true);
    label->sizeDelta = {220, 50};
    label->anchoredPosition = {0, -EmblemSize / 2 - 15};
    label->shadowColor = Style::TextShadow;
    // A dark rim keeps the label readable on every background it meets.
    Widgets::Rim(*label);
    RankLabel = label.get();
}

std::string Badge::RankPicture(int rank) { return "Textures/rank_images/" + std::to_string(rank); }

// Picture n - 1 of the number sheet, which is also kept cut out one by one.
std::string Badge::NumberPicture(int rank) { return "Textures/UI/rank_num/" + std::to_string(rank); }

// Rank 0 has an emblem picture and a label but neither star nor number, so both are switched off
// for it.
void Badge::ShowRank(int rank) {
    shownRank_ = rank;
    RankSprite->SetSprite(RankPicture(rank));
    StarSprite->SetActive(rank > 0);
    RankValueSprite->SetSprite(rank > 0 ? NumberPicture(rank) : std::string());
    RankLabel->SetText("Rank " + std::to_string(rank));
}

// The order matters: the old celebration is stopped, the old rank drawn, the new rank saved, and
// only then does the animation start.
void Badge::Show(Transitionable* from) {
    _fromScene = from;
    SetActive(true);
    GameManager& game = *GameManager::Instance();
    RankManager& ranks = *game.RankManager;
    int oldIndex = 0, newIndex = 0;
    const bool updated = ranks.IsUpdated(oldIndex, newIndex);
    // A celebration still running from an earlier Show would otherwise go on scaling the emblem
    // and could later draw its own rank over this one.
    if (celebration_) celebration_->Kill();
    celebration_.reset();
    // A sequence stopped halfway leaves the emblem at whatever scale it had reached.
    RankSprite->scale = {1, 1};
    ShowRank(oldIndex);
    Debug::Log("@@@ oldindex:" + std::to_string(oldIndex) + ", newIndex:" + std::to_string(newIndex));
    if (updated) {
        // The new rank is saved before the celebration, so it plays once
        // even if the game stops in the middle of it.
        if (ranks.OnRankUp) ranks.OnRankUp(newIndex, game.StorageManager->GameData.Level);
        ranks.Save(newIndex);
        AudioManager::Instance().Play(AudioManager::Names::Badge_Earned, false);
        auto shrink = Engine::NodeTweens::Scale(*RankSprite, 0.0f, ShrinkSeconds);
        shrink->SetEase(Engine::Ease::InBack);
        auto grow = Engine::NodeTweens::Scale(*RankSprite, 1.0f, GrowSeconds);
        grow->SetEase(Engine::Ease::OutBack);
        auto sequence = Engine::Sequence::Create();
        sequence->Append(shrink);
        // Runs between the two halves, when the emblem is at scale 0, so the swap of picture and
        // number is not seen.
        sequence->AppendCallback([this, newIndex] {
            ShowRank(newIndex);
            SplashParticle->Play();
        });
        sequence->Append(grow);
        // The callback uses `this`, so the sequence is tied to the badge's lifetime.
        sequence->SetLink(LifetimeToken());
        celebration_ = sequence;
    }
    // Checked after the save, so the dot is worked out with the new rank already stored.
    NotifySprite->SetActive(ranks.CheckAvailablity());
}

bool Badge::Celebrating() const { return celebration_ && celebration_->IsActive() && !celebration_->IsComplete(); }

void Badge::Hide() { SetActive(false); }

void Badge::StartParticles() { BackParticle->Play(); }

void Badge::StopParticles() { BackParticle->Stop(); }

void Badge::OnEmblemTapped() {
    // Before the first Show there is no screen to open the track from, so a tap does nothing.
    if (!_canClick || !_fromScene) return;
    GameManager::Instance()->ShowBattlePassScroll(_fromScene);
}
