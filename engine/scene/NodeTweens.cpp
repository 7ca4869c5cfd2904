#include "engine/scene/NodeTweens.h"

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"

namespace Engine::NodeTweens {

namespace {
// Getters and setters hold a weak pointer, so a tween never touches a node
// that is gone even before its link is checked.
template <typename N>
std::weak_ptr<N> WeakOf(N& node) {
    return std::static_pointer_cast<N>(node.shared_from_this());
}

std::shared_ptr<Tween> Linked(const std::shared_ptr<Tween>& tween, Node& node) {
    tween->SetLink(node.LifetimeToken());
    return tween;
}
}  // namespace

std::shared_ptr<Tween> Move(Node& node, Vec2 to, float duration) {
    auto w = WeakOf(node);
    return Linked(Tween::To<Vec2>([w] { auto n = w.lock(); return n ? n->anchoredPosition : Vec2{}; },
                                  [w](Vec2 v) { if (auto n = w.lock()) n->anchoredPosition = v; }, to, duration),
                  node);
}

std::shared_ptr<Tween> MoveX(Node& node, float to, float duration) {
    auto w = WeakOf(node);
    return Linked(Tween::To<float>([w] { auto n = w.lock(); return n ? n->anchoredPosition.x : 0.0f; },
                                   [w](float v) { if (auto n = w.lock()) n->anchoredPosition.x = v; }, to, duration),
                  node);
}

std::shared_ptr<Tween> MoveY(Node& node, float to, float duration) {
    auto w = WeakOf(node);
    return Linked(Tween::To<float>([w] { auto n = w.lock(); return n ? n->anchoredPosition.y : 0.0f; },
                                   [w](float v) { if (auto n = w.lock()) n->anchoredPosition.y = v; }, to, duration),
                  node);
}

std::shared_ptr<Tween> Scale(Node& node, Vec2 to, float duration) {
    auto w = WeakOf(node);
    return Linked(Tween::To<Vec2>([w] { auto n = w.lock(); return n ? n->scale : Vec2{1, 1}; },
                                  [w](Vec2 v) { if (auto n = w.lock()) n->scale = v; }, to, duration),
                  node);
}

std::shared_ptr<Tween> Scale(Node& node, float to, float duration) { return Scale(node, Vec2{to, to}, duration); }

std::shared_ptr<Tween> Rotate(Node& node, float toDegrees, float duration) {
    auto w = WeakOf(node);
    return Linked(Tween::To<float>([w] { auto n = w.lock(); return n ? n->rotation : 0.0f; },
                                   [w](float v) { if (auto n = w.lock()) n->rotation = v; }, toDegrees, duration),
                  node);
}

std::shared_ptr<Tween> Fade(Node& node, float toAlpha, float duration) {
    auto w = WeakOf(node);
    return Linked(Tween::To<float>([w] { auto n = w.lock(); return n ? n->Alpha() : 1.0f; },
                                   [w](float v) { if (auto n = w.lock()) n->SetAlpha(v); }, toAlpha, duration),
                  node);
}

std::shared_ptr<Tween> Tint(Image& image, Color to, float duration) {
    auto w = WeakOf(image);
    return Linked(Tween::To<Color>([w] { auto n = w.lock(); return n ? n->color : Color{}; },
                                   [w](Color v) { if (auto n = w.lock()) n->color = v; }, to, duration),
                  image);
}

std::shared_ptr<Tween> TextColor(Text& text, Color to, float duration) {
    auto w = WeakOf(text);
    return Linked(Tween::To<Color>([w] { auto n = w.lock(); return n ? n->color : Color{}; },
                                   [w](Color v) { if (auto n = w.lock()) n->color = v; }, to, duration),
                  text);
}

std::shared_ptr<Tween> FadeColor(Image& image, float toAlpha, float duration) {
    auto w = WeakOf(image);
    return Linked(Tween::To<float>([w] { auto n = w.lock(); return n ? n->color.a : 1.0f; },
                                   [w](float v) { if (auto n = w.lock()) n->color.a = v; }, toAlpha, duration),
                  image);
}

std::shared_ptr<Tween> Fill(Image& image, float toAmount, float duration) {
    auto w = WeakOf(image);
    return Linked(Tween::To<float>([w] { auto n = w.lock(); return n ? n->fillAmount : 0.0f; },
                                   [w](float v) { if (auto n = w.lock()) n->fillAmount = v; }, toAmount, duration),
                  image);
}

std::shared_ptr<Tween> PunchPosition(Node& node, Vec2 punch, float duration, int vibrato, float elasticity) {
    auto w = WeakOf(node);
    return Linked(Tween::Punch([w] { auto n = w.lock(); return n ? n->anchoredPosition : Vec2{}; },
                               [w](Vec2 v) { if (auto n = w.lock()) n->anchoredPosition = v; }, punch, duration,
                               vibrato, elasticity),
                  node);
}

std::shared_ptr<Tween> PunchScale(Node& node, Vec2 punch, float duration, int vibrato, float elasticity) {
    auto w = WeakOf(node);
    return Linked(Tween::Punch([w] { auto n = w.lock(); return n ? n->scale : Vec2{1, 1}; },
                               [w](Vec2 v) { if (auto n = w.lock()) n->scale = v; }, punch, duration, vibrato,
                               elasticity),
                  node);
}

std::shared_ptr<Tween> PunchRotation(Node& node, float punch, float duration, int vibrato, float elasticity) {
    auto w = WeakOf(node);
    return Linked(Tween::Punch(std::function<float()>([w] { auto n = w.lock(); return n ? n->rotation : 0.0f; }),
                               std::function<void(float)>([w](float v) { if (auto n = w.lock()) n->rotation = v; }),
                               punch, duration, vibrato, elasticity),
                  node);
}

std::shared_ptr<Tween> ShakePosition(Node& node, float strength, float duration, int vibrato, float randomness,
                                     bool fadeOut) {
    auto w = WeakOf(node);
    return Linked(Tween::Shake(std::function<Vec2()>([w] { auto n = w.lock(); return n ? n->anchoredPosition : Vec2{}; }),
                               std::function<void(Vec2)>([w](Vec2 v) { if (auto n = w.lock()) n->anchoredPosition = v; }),
                               strength, duration, vibrato, randomness, fadeOut),
                  node);
}

std::shared_ptr<Tween> ShakeRotation(Node& node, float strength, float duration, int vibrato, float randomness,
                                     bool fadeOut) {
    auto w = WeakOf(node);
    return Linked(Tween::Shake(std::function<float()>([w] { auto n = w.lock(); return n ? n->rotation : 0.0f; }),
                               std::function<void(float)>([w](float v) { if (auto n = w.lock()) n->rotation = v; }),
                               strength, duration, vibrato, randomness, fadeOut),
                  node);
}

}  // namespace Engine::NodeTweens
