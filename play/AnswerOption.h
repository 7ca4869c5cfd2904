#pragma once
#include <memory>
#include <string>

#include "economy/Opacity.h"
#include "engine/core/Color.h"
#include "engine/scene/Button.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// One of the four answer buttons of the question screen. It shows an answer
// as text, or as a picture when the answer names a ".bytes" picture file,
// in one of three looks (normal, correct, wrong), and plays the answer
// animations: fade in, flip in (after a re-roll), the correct answer's grow,
// the wrong answer's shake and the fade out of the answers not chosen.
class AnswerOption : public Engine::Button {
public:
    static constexpr float Width = 900;
    static constexpr float Height = 150;

    explicit AnswerOption(std::string name);

    // The three looks, set at once.
    void ShowAsNormal();
    void ShowAsCorrect();
    void ShowAsWrong();

    // Shows `str` (a picture when it contains ".bytes", otherwise text).
    void Load(const std::string& str);
    // Loads `str`, fades out at once, shows, then fades in over `duration`
    // after `delay`. `type` is passed through by the screen and not used.
    void Appear(int type, const std::string& str, float duration, float delay);
    // Shows turned edge-on and faded out, loads `str`, then turns back and
    // fades in over `duration` after `delay`.
    void Flip(int type, const std::string& str, float duration, float delay);
    // Scale 0.3 at once, growing back to 1 (the chosen correct answer).
    void RevealScale();
    // A sideways jolt of 12 units over 1 s (the wrong and the missed answer).
    void RevealShake();
    // Fades everything out over 0.25 s, then hides the button.
    void Disappear();

    // The shown-or-hidden state of the whole button.
    bool Visible() const { return ActiveSelf(); }
    void Visible(bool visible) { SetActive(visible); }
    // The answer shown.
    const std::string& OptionString() const { return _optionString; }
    // The turn about the vertical axis, in degrees (0 faces the player).
    float FlipAngle() const { return flipAngle_; }

    Engine::Color NormalColor;
    Engine::Color CorrectColor;
    Engine::Color WrongColor;
    // The button body (this button's own picture).
    Engine::Image* Background = nullptr;
    Engine::Text* Label = nullptr;
    Engine::Image* Image = nullptr;
    // A tick on the right answer, a cross on a wrong one, so the looks do
    // not rely on colour alone; hidden on the normal look.
    Engine::Image* Mark = nullptr;
    ::Opacity Opacity;

private:
    enum class Look { Normal, Correct, Wrong };
    void SetLook(Look look);
    void SetFlipAngle(float degrees);
    void JoinOpacity();
    // Stops the animations of an earlier answer and stands the button upright.
    void Settle();

    std::string _optionString;
    float flipAngle_ = 0;
    bool bodyInOpacity_ = false;
};
