#pragma once

namespace Engine {

// How a looping tween plays its next round.
enum class LoopType {
    Restart,      // from the start again
    Yoyo,         // backwards, then forwards again
    Incremental,  // onwards from where the last round ended (property tweens)
};

}  // namespace Engine
