#pragma once

#include "shell/TransParam.h"

class Transitionable;
class PreloadScene;
class HomeScene;
class LevelSelectScene;
class GameScene;
class EventScene;
class StageCompleteScene;
class LevelCompleteScene;
class ClaimChestScene;
class CategorySelectScene;
class SingleBonusChestScene;
class MultiBonusChestScene;
class BattlePassScrollScene;
class DailyBonusScene;
class BingoRewardScene;

// Holds every scene panel and slides them across the screen: a scene enters
// from the left or right edge to the centre, or leaves from the centre to an
// edge. Which scene moves, and when, is decided by GameManager; this is only
// the mechanism.
class SceneManager {
public:
    ::PreloadScene* PreloadScene = nullptr;
    ::HomeScene* HomeScene = nullptr;
    ::LevelSelectScene* LevelSelectScene = nullptr;
    ::GameScene* GameScene = nullptr;
    ::EventScene* EventScene = nullptr;
    ::StageCompleteScene* StageCompleteScene = nullptr;
    ::LevelCompleteScene* LevelCompleteScene = nullptr;
    ::ClaimChestScene* ClaimChestScene = nullptr;
    ::CategorySelectScene* CategorySelectScene = nullptr;
    ::SingleBonusChestScene* SingleBonusChestScene = nullptr;
    ::MultiBonusChestScene* MultiBonusChestScene = nullptr;
    ::BattlePassScrollScene* BattlePassScrollScene = nullptr;
    ::DailyBonusScene* DailyBonusScene = nullptr;
    ::BingoRewardScene* BingoRewardScene = nullptr;
    Transitionable* CurrentActiveScene = nullptr;

    // Hides every scene except the preload scene, in field order.
    void HideAllScenes();
    // One slide of one scene.
    void Transition(const TransParam& param, bool hideOnOutOfFocus);
    // Slides one scene out and another in; the entering one becomes current when its slide ends.
    void TransitionFromTo(const TransParam& fromScene, const TransParam& toScene);
    // Slides the current scene out to the left and `toScene` in.
    void TransitionTo(const TransParam& toScene);

    // The scenes from HomeScene to BingoRewardScene, in field order.
    Transitionable* const* AllScenesFromHome(int& count) const;

private:
    void LogPictureMemory(Transitionable* scene);
    // Slides a copy of `toScene` in; when it has ended, after the caller's
    // own completion, its scene becomes current.
    void EnterAndMakeCurrent(const TransParam& toScene);
};
