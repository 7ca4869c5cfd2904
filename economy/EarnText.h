#pragma once
#include <memory>
#include <string>

#include "economy/EarnFlightDurations.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Text.h"

namespace Engine {
class Sequence;
}

// A floating amount ("+50") of the pool: it appears at a world point, rises
// half a unit while it grows to full size, and hides.
class EarnText : public Engine::Text {
public:
    static constexpr float RiseDistance = 0.5f;

    EarnText();

    EarnFlightDurations Durations;

    // Shows `text` at `startPos` and lets it rise over a drawn move time.
    void Show(const std::string& text, Engine::Vec2 startPos);
    bool IsShowing() const { return ActiveSelf(); }

private:
    std::shared_ptr<Engine::Sequence> rise_;
};
