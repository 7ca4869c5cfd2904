#pragma once
#include <string>

#include "economy/Opacity.h"
#include "engine/scene/Node.h"

namespace Engine {
class Text;
}

// What the three question panels share: the question text and a fade group
// for the whole panel. A panel is shown by fading it in from nothing over
// 0.9 s after 0.35 s, so the question arrives just after the screen.
class QuestionPanel : public Engine::Node {
public:
    static constexpr float FadeDelay = 0.35f;
    static constexpr float FadeSeconds = 0.9f;

    QuestionPanel(std::string name, Engine::Vec2 size);

    // Faded out at once, shown, then faded in.
    void FadeInPanel();

    Engine::Text* Label = nullptr;
    ::Opacity Opacity;

protected:
    // Places the question text in the panel.
    void PlaceLabel(Engine::Vec2 position, Engine::Vec2 size);
};
