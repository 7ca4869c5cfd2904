#pragma once

// The four horizontal slides of a scene: two entering (to the centre) and two
// leaving (from the centre).
enum class TransitionType { RIGHT_TO_CENTER = 0, CENTER_TO_LEFT = 1, LEFT_TO_CENTER = 2, CENTER_TO_RIGHT = 3 };

inline bool IsEntering(TransitionType type) {
    return type == TransitionType::RIGHT_TO_CENTER || type == TransitionType::LEFT_TO_CENTER;
}
