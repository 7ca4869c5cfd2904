#pragma once
#include "play/QuestionPanel.h"

// The panel of a text question: the question alone, large, on the card.
class TextQuestion : public QuestionPanel {
public:
    explicit TextQuestion(Engine::Vec2 size);
};
