/*
 * Builds frame paths and collects a grade's sprites in frame order.
 */
#include "rewards/ChestSpriteRes.h"

#include "engine/render/SpriteLibrary.h"

std::string ChestSpriteRes::FramePath(int grade, int frame) {
    // Grade 2, frame 16 gives "Textures/UI/chests/2/16".
    return "Textures/UI/chests/" + std::to_string(grade) + "/" + std::to_string(frame);
}

ChestSpriteRes ChestSpriteRes::ForGrade(int grade) {
    ChestSpriteRes frames;
    frames.Sprites.reserve(FrameCount);
    // Ascending order makes a sprite's index its frame number.
    for (int frame = 0; frame < FrameCount; ++frame)
        frames.Sprites.push_back(Engine::SpriteLibrary::Instance().Get(FramePath(grade, frame)));
    return frames;
}
