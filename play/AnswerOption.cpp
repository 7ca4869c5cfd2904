#include "play/AnswerOption.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "play/NodeAnimations.h"
#include "play/QuestionPicture.h"
#include "shell/Style.h"

namespace {
constexpr float RevealSeconds = 0.25f;
constexpr float ShakeSeconds = 1.0f;
constexpr float ShakeUnits = 12;
constexpr float DisappearSeconds = 0.25f;
// The face of the answer picture sits 5 units above its centre (its lip and
// shadow are below), and its text area leaves 56 units at each side.
constexpr float FaceLift = 5;
constexpr float TextInset = 56;
constexpr float PictureHeight = 120;
// The tick or cross sits at the right end of the face.
constexpr float MarkSize = 84;
constexpr float MarkInset = 62;
// Text colours of the looks: Ink on the white face, white on mint and coral.
constexpr Engine::Color InkText = Style::TextDark;
constexpr Engine::Color LightText = Style::TextLight;
}  // namespace

AnswerOption::AnswerOption(std::string name) : Engine::Button(std::move(name)) {
    sizeDelta = {Width, Height};
    drawMode = DrawMode::Sliced;
    NormalColor = Style::AnswerNormal;
    CorrectColor = Style::AnswerCorrect;
    WrongColor = Style::AnswerWrong;
    pressedScale = 0.97f;
    Background = this;

    auto label = AddNew<Engine::Text>("Label", "", Style::BodySize, true);
    label->StretchToParent(TextInset, 12 + FaceLift, TextInset, 12 - FaceLift);
    label->bestFit = true;
    label->minFontSize = 28;
    Label = label.get();
    auto picture = AddNew<Engine::Image>("Image");
    picture->sizeDelta = {Width - 2 * TextInset, PictureHeight};
    picture->anchoredPosition = {0, FaceLift};
    picture->preserveAspect = true;
    picture->hideWithoutSprite = true;
    picture->SetActive(false);
    Image = picture.get();
    auto mark = AddNew<Engine::Image>("Mark");
    mark->sizeDelta = {MarkSize, MarkSize};
    mark->anchoredPosition = {Width / 2 - MarkInset, FaceLift};
    mark->preserveAspect = true;
    mark->hideWithoutSprite = true;
    mark->SetActive(false);
    Mark = mark.get();
    Opacity.Add(*label);
    Opacity.Add(*picture);
    Opacity.Add(*mark);
    ShowAsNormal();
}

void AnswerOption::JoinOpacity() {
    // The body can join its own fade group only once it is owned by the scene.
    if (bodyInOpacity_) return;
    Opacity.Add(*this);
    bodyInOpacity_ = true;
}

void AnswerOption::SetLook(Look look) {
    // The state pictures carry their colours; the plain colour stands in
    // only when a picture is missing.
    static const char* const sprites[] = {"Textures/UI/answer_normal", "Textures/UI/answer_correct",
                                          "Textures/UI/answer_wrong"};
    const Engine::Color colors[] = {NormalColor, CorrectColor, WrongColor};
    const int index = static_cast<int>(look);
    const float alpha = color.a;
    SetSprite(sprites[index]);
    color = GetSprite() ? Engine::Color::White() : colors[index];
    color.a = alpha;
    if (Mark) {
        Mark->SetActive(look != Look::Normal);
        if (look != Look::Normal) Mark->SetSprite(look == Look::Correct ? "Textures/UI/tick" : "Textures/UI/cross");
    }
    if (Label) {
        const float textAlpha = Label->color.a;
        Label->color = look == Look::Normal ? InkText : LightText;
        Label->color.a = textAlpha;
        Label->shadowColor = look == Look::Normal ? Engine::Color{0, 0, 0, 0} : Style::TextShadow;
        // White on mint or coral needs the Night rim to be read.
        Label->outlineColor = look == Look::Normal ? Engine::Color{0, 0, 0, 0} : Style::TextRim;
        Label->outlineWidth = 3;
    }
}

void AnswerOption::ShowAsNormal() { SetLook(Look::Normal); }
void AnswerOption::ShowAsCorrect() { SetLook(Look::Correct); }
void AnswerOption::ShowAsWrong() { SetLook(Look::Wrong); }

void AnswerOption::Load(const std::string& str) {
    _optionString = str;
    JoinOpacity();
    if (str.find(".bytes") != std::string::npos) {
        Image->SetSprite(QuestionPicture::Load(str));
        Image->SetActive(true);
        Label->SetActive(false);
    } else {
        Label->SetText(str);
        Label->SetActive(true);
        Image->SetActive(false);
    }
}

void AnswerOption::Appear(int type, const std::string& str, float duration, float delay) {
    (void)type;
    Settle();
    Load(str);
    Opacity.FadeOut();
    Visible(true);
    Opacity.FadeIn(true, duration, delay);
}

void AnswerOption::Flip(int type, const std::string& str, float duration, float delay) {
    (void)type;
    JoinOpacity();
    Settle();
    Visible(true);
    Opacity.FadeOut();
    SetFlipAngle(90);
    Load(str);
    Opacity.FadeIn(true, duration, delay);
    std::weak_ptr<Engine::Node> weak = weak_from_this();
    Engine::Tween::Value<float>(90, 0, duration,
                                [weak](float degrees) {
                                    if (auto self = std::static_pointer_cast<AnswerOption>(weak.lock()))
                                        self->SetFlipAngle(degrees);
                                })
        ->SetDelay(delay)
        ->SetEase(Engine::Ease::OutCubic)
        ->SetLink(LifetimeToken());
}

void AnswerOption::Settle() {
    // A hide still pending from the previous question must not hide the new answer.
    NodeAnimations::Stop(*this);
    scale = {1, 1};
    flipAngle_ = 0;
}

void AnswerOption::SetFlipAngle(float degrees) {
    // A turn about the vertical axis, seen straight on, narrows the button.
    flipAngle_ = degrees;
    scale.x = static_cast<float>(std::cos(degrees * std::numbers::pi / 180.0));
}

void AnswerOption::RevealScale() {
    scale = {0.3f, 0.3f};
    Engine::NodeTweens::Scale(*this, 1.0f, RevealSeconds)->SetEase(Engine::Ease::OutBack);
}

void AnswerOption::RevealShake() {
    Engine::NodeTweens::PunchPosition(*this, {ShakeUnits, 0}, ShakeSeconds, 10, 1)->SetEase(Engine::Ease::Linear);
}

void AnswerOption::Disappear() {
    JoinOpacity();
    Opacity.FadeTo(0, DisappearSeconds);
    std::weak_ptr<Engine::Node> weak = weak_from_this();
    Engine::Tween::DelayedCall(DisappearSeconds, [weak] {
        if (auto self = weak.lock()) self->SetActive(false);
    })->SetLink(LifetimeToken());
}
