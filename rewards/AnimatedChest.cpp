/*
 * Shows a chest as one picture out of its grade's frame list. Every change of picture goes through
 * ShowFrame, which logs an error and keeps the old picture when the grade or frame does not exist.
 * Play runs RunFrames as a scheduled routine tied to this node's lifetime.
 */
#include "rewards/AnimatedChest.h"

#include "engine/core/Log.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "engine/task/WaitSeconds.h"
#include "rewards/ChestGrade.h"

AnimatedChest::AnimatedChest() : Engine::Image("AnimatedChest") {
    sizeDelta = {FrameSize, FrameSize};
    preserveAspect = true;
    hideWithoutSprite = true;
    for (int grade = 0; grade < ChestGrade::Count; ++grade)
        ChestSpriteResources.push_back(ChestSpriteRes::ForGrade(grade));
    ShowFrame(ChestSpriteRes::ClosedFrame);
}

void AnimatedChest::ChestIndex(int grade) { _chestIndex = grade; }

const ChestSpriteRes* AnimatedChest::Frames() const {
    if (_chestIndex < 0 || _chestIndex >= static_cast<int>(ChestSpriteResources.size())) return nullptr;
    return &ChestSpriteResources[_chestIndex];
}

void AnimatedChest::ShowFrame(int frame) {
    frame_ = frame;
    const ChestSpriteRes* frames = Frames();
    if (!frames || frame < 0 || frame >= static_cast<int>(frames->Sprites.size())) {
        Engine::Log::Error("Chest grade " + std::to_string(_chestIndex) + " has no frame " + std::to_string(frame));
        return;
    }
    Image->SetSprite(frames->Sprites[frame]);
}

void AnimatedChest::SetClosed() { ShowFrame(ChestSpriteRes::ClosedFrame); }

void AnimatedChest::SetOpened() { ShowFrame(ChestSpriteRes::OpenFrame); }

void AnimatedChest::Stop() {
    if (routine_.IsRunning()) routine_.Stop();
}

void AnimatedChest::Play(float delay, std::function<void()> callback) {
    // Stopped before _callback is replaced, so the old routine cannot go on to run the new
    // callback.
    Stop();
    _delay = delay;
    _callback = std::move(callback);
    ShowFrame(ChestSpriteRes::ClosedFrame);
    routine_ = Engine::Scheduler::Instance().Start(RunFrames(), LifetimeToken());
}

Engine::Task AnimatedChest::RunFrames() {
    const ChestSpriteRes* frames = Frames();
    // The number of frames is fixed when the play starts, but ShowFrame looks the grade up again
    // for each picture. Ten frames at 0.05 seconds reach the callback after about half a second;
    // with no frame list it runs without a wait.
    const int count = frames ? static_cast<int>(frames->Sprites.size()) : 0;
    for (int frame = 0; frame < count; ++frame) {
        ShowFrame(frame);
        co_await Engine::WaitSeconds(_delay);
    }
    // Taken out first: the callback may start the next play.
    auto callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
}
