#pragma once
#include <memory>

#include "engine/scene/Node.h"

namespace Engine {
class ParticleBurst;
class Text;
}  // namespace Engine
class AnswerOption;

// What the question screen shows on top of the answers when a question ends:
// a burst of sparkles from a right answer and its "+N" stars flying up into
// the stars counter, or the "Time's up!" caption when the countdown ran out.
// It only shows; the score is kept by the stage manager before it is shown.
class AnswerFeedback : public Engine::Node {
public:
    static constexpr float PopSeconds = 0.25f;
    static constexpr float FlySeconds = 0.7f;

    AnswerFeedback();

    // Hides everything (a new question is loaded).
    void Reset();
    // Sparkles from `option` and "+score" flying from it to `counter` (may be null: no flight).
    void CelebrateRight(const AnswerOption& option, int score, const Engine::Node* counter);
    // The "Time's up!" caption pops in over the answers.
    void ShowTimeUp();

    Engine::ParticleBurst* Burst = nullptr;
    Engine::Text* ScorePop = nullptr;
    Engine::Text* TimeUpCaption = nullptr;

private:
    // A canvas point in this node's own space (the screen may be sliding).
    Engine::Vec2 FromCanvas(Engine::Vec2 canvasPoint) const;
};
