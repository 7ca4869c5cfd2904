#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

// The animation frames of one chest grade, in order: frame 0 is the closed
// chest, frame 16 the open one, and the opening shows every frame between.
struct ChestSpriteRes {
    static constexpr int FrameCount = 17;
    static constexpr int ClosedFrame = 0;
    static constexpr int OpenFrame = 16;

    std::vector<std::shared_ptr<Engine::Sprite>> Sprites;

    // The resource path of one frame: "Textures/UI/chests/<grade>/<frame>".
    static std::string FramePath(int grade, int frame);
    // The built-in frames of `grade` (pictures decode on first draw).
    static ChestSpriteRes ForGrade(int grade);
};
