#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Image.h"
#include "engine/task/TaskHandle.h"
#include "rewards/ChestSpriteRes.h"

namespace Engine {
class Task;
}

// The picture of one chest, frame by frame: closed, open, or the opening
// played frame after frame at a given pace with a callback after the last.
// Used wherever a chest is shown (chest screens, bingo board, reward dialog).
class AnimatedChest : public Engine::Image {
public:
    // The picture size of one frame (420 × 420 units).
    static constexpr float FrameSize = 420;

    AnimatedChest();

    // The grade shown; the picture changes at the next SetClosed, SetOpened or Play.
    void ChestIndex(int grade);
    int ChestIndex() const { return _chestIndex; }
    // Shows the closed / open frame of the grade.
    void SetClosed();
    void SetOpened();
    // Shows frame 0, then every frame in turn, `delay` seconds each; after
    // the wait that follows the last frame `callback` runs (if set). A play
    // still running is stopped first.
    void Play(float delay, std::function<void()> callback);
    // Stops a running play where it is (its callback never runs).
    void Stop();
    bool IsPlaying() const { return routine_.IsRunning(); }
    // The frame shown now.
    int Frame() const { return frame_; }

    // One frame list per grade, indexed by grade.
    std::vector<ChestSpriteRes> ChestSpriteResources;
    // The picture the frames are shown on (the chest itself).
    Engine::Image* Image = this;

private:
    // The frame sequence as a frame-stepped routine.
    Engine::Task RunFrames();
    void ShowFrame(int frame);
    const ChestSpriteRes* Frames() const;

    float _delay = 0.05f;
    int _chestIndex = 0;
    std::function<void()> _callback;
    int frame_ = 0;
    Engine::TaskHandle routine_;
};
