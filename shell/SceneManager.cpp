/*
 * Turns slide requests into delayed horizontal tweens and keeps track of which scene is current.
 * Transition does the moving, and the other entry points combine one leaving and one entering
 * slide through it. The two slides are separate tweens, each with its own delay and duration.
 * CurrentActiveScene changes only when the entering slide has ended, so during a change it still
 * names the earlier scene.
 */
#include "shell/SceneManager.h"

#include <array>
#include <cstdio>

#include "economy/Badge.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "play/CategorySelectScene.h"
#include "play/GameScene.h"
#include "play/LevelCompleteScene.h"
#include "play/LevelSelectScene.h"
#include "play/StageCompleteScene.h"
#include "pass/BattlePassScrollScene.h"
#include "bingo/BingoRewardScene.h"
#include "rewards/ClaimChestScene.h"
#include "rewards/DailyBonusScene.h"
#include "events/EventScene.h"
#include "rewards/MultiBonusChestScene.h"
#include "rewards/SingleBonusChestScene.h"
#include "shell/Transitionable.h"
#include "shell/scenes/HomeScene.h"

namespace {
// Where a slide begins, as an offset from the centre. For a scene 1080 wide, RIGHT_TO_CENTER
// begins at 1080 and LEFT_TO_CENTER at -1080, while both leaving slides begin at 0.
float StartOffset(TransitionType type, float width) {
    switch (type) {
        case TransitionType::RIGHT_TO_CENTER: return width;
        case TransitionType::LEFT_TO_CENTER: return -width;
        default: return 0;
    }
}

// The counterpart for the end of a slide: at width 1080, CENTER_TO_LEFT ends at -1080 and
// CENTER_TO_RIGHT at 1080, while entering slides end at 0.
float EndOffset(TransitionType type, float width) {
    switch (type) {
        case TransitionType::CENTER_TO_LEFT: return -width;
        case TransitionType::CENTER_TO_RIGHT: return width;
        default: return 0;
    }
}
}  // namespace

Transitionable* const* SceneManager::AllScenesFromHome(int& count) const {
    // One array per thread, refilled from the fields on each call, so the returned pointer needs
    // no freeing but its contents are overwritten by the next call. Entries may be null and
    // callers must check them.
    static thread_local std::array<Transitionable*, 13> scenes;
    scenes = {HomeScene,          LevelSelectScene,     GameScene,           EventScene,
              StageCompleteScene, LevelCompleteScene,   ClaimChestScene,     CategorySelectScene,
              SingleBonusChestScene, MultiBonusChestScene, BattlePassScrollScene, DailyBonusScene,
              BingoRewardScene};
    count = static_cast<int>(scenes.size());
    return scenes.data();
}

void SceneManager::HideAllScenes() {
    int count = 0;
    Transitionable* const* scenes = AllScenesFromHome(count);
    for (int i = 0; i < count; ++i)
        if (scenes[i]) scenes[i]->Hide();
}

void SceneManager::Transition(const TransParam& param, bool hideOnOutOfFocus) {
    Transitionable* scene = param.Obj;
    if (!scene) return;
    const float width = scene->Size().x;
    const bool entering = IsEntering(param.Type);
    // Placed at once; switched on only when the delay is over.
    scene->anchoredPosition = {StartOffset(param.Type, width), 0};
    const float end = EndOffset(param.Type, width);
    // The callbacks are copied because the tween runs after this call has returned, when `param`
    // may be gone. The node is held weakly, so a pending slide does not keep a destroyed scene
    // alive.
    auto onStart = param.OnStartCallback;
    auto onComplete = param.OnCompleteCallback;
    std::weak_ptr<Engine::Node> weak = scene->weak_from_this();
    auto tween = Engine::NodeTweens::MoveX(*scene, end, param.Duration);
    tween->SetDelay(param.Delay);
    tween->OnStart([weak, entering, onStart] {
        if (auto node = weak.lock()) {
            node->SetActive(true);
            // Only an entering scene is brought to the front; a leaving one keeps its place in the
            // order.
            if (entering) node->SetAsLastSibling();
        }
        if (onStart) onStart();
    });
    tween->OnComplete([weak, entering, hideOnOutOfFocus, onComplete] {
        // The caller's completion runs before the leaving scene is switched off, so it still finds
        // that scene active.
        if (onComplete) onComplete();
        if (!entering && hideOnOutOfFocus)
            if (auto node = weak.lock()) node->SetActive(false);
    });
}

void SceneManager::TransitionFromTo(const TransParam& fromScene, const TransParam& toScene) {
    Transition(fromScene, true);
    EnterAndMakeCurrent(toScene);
}

// Says in the verbose log what the pictures hold when a scene arrives, so
// memory use can be followed screen by screen.
void SceneManager::LogPictureMemory(Transitionable* scene) {
    // Formatting is skipped unless verbose logging is on. Byte counts are divided by 1048576, so
    // 3145728 bytes print as 3.0 MB.
    if (!Engine::Log::Verbose() || !scene) return;
    char line[160];
    std::snprintf(line, sizeof line, "Scene %s: textures %.1f MB, decoded pictures %.1f MB", scene->Name().c_str(),
                  Engine::App::Instance().GetRenderer().TextureBytes() / 1048576.0,
                  Engine::Sprite::DecodedBytes() / 1048576.0);
    Engine::Log::Info(line);
}

void SceneManager::EnterAndMakeCurrent(const TransParam& toScene) {
    TransParam copy = toScene;
    auto callerComplete = toScene.OnCompleteCallback;
    Transitionable* target = toScene.Obj;
    // Wraps the caller's completion, which therefore still sees the earlier CurrentActiveScene.
    // The manager and the target are captured as raw pointers and must outlive the slide. With a
    // null target Transition returns early, so neither the callback nor the change happens.
    copy.OnCompleteCallback = [this, callerComplete, target] {
        if (callerComplete) callerComplete();
        CurrentActiveScene = target;
        LogPictureMemory(target);
    };
    Transition(copy, true);
}

void SceneManager::TransitionTo(const TransParam& toScene) {
    Transitionable* current = CurrentActiveScene;
    Transitionable* home = HomeScene;
    Transitionable* levelSelect = LevelSelectScene;
    // Leaving either home or level select stops the particles of both badges.
    if (current && (current == home || current == levelSelect)) {
        if (HomeScene) HomeScene->Badge->StopParticles();
        if (LevelSelectScene) LevelSelectScene->Badge->StopParticles();
    }
    // The leaving scene is normally switched off after its slide. The exception is level select
    // while input is disabled, which stays active off screen.
    const bool hide = !(current && current == levelSelect && !Engine::InputDispatcher::Instance().Enabled());
    // The outgoing slide has a fixed 0.25 duration and no delay; the incoming one uses the timing
    // in `toScene`.
    if (current) Transition(TransParam(current, TransitionType::CENTER_TO_LEFT, 0, 0.25f, nullptr, nullptr), hide);
    EnterAndMakeCurrent(toScene);
}
