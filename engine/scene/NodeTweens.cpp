/*
 * Animates single properties of scene nodes, such as position, scale, tint or fill, by pairing a
 * small getter and setter for the property with the tween factories. The pair is wrapped in
 * closures that hold the node weakly, so a running tween does not keep its node alive. The
 * finished tween is then linked to the node's lifetime token and returned. Moves, fades and the
 * like go through one helper, while punches and shakes do the wrapping and linking themselves. A
 * node must already be owned by a shared pointer when it is passed in.
 */
#include "engine/scene/NodeTweens.h"

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"

namespace Engine::NodeTweens {

namespace {
// A property of a node read and written through a weak pointer, so the
// tween never touches a node that is gone, even before its link is checked.
template <typename N, typename T>
struct Property {
    std::weak_ptr<N> node;
    T (*get)(N&);
    void (*set)(N&, T);

    // The closure copies the weak pointer and the function pointer, so it can outlive this
    // Property, which is only a local in the functions below. Once the node is gone it returns a
    // value-initialised T, which is 0 for a float.
    std::function<T()> Getter() const {
        return [w = node, g = get] {
            auto n = w.lock();
            return n ? g(*n) : T{};
        };
    }
    // A write to a node that is gone is dropped; otherwise the lock keeps the node alive until the
    // setter returns.
    std::function<void(T)> Setter() const {
        return [w = node, s = set](T value) {
            if (auto n = w.lock()) s(*n, value);
        };
    }
};

// shared_from_this gives a pointer to Node, so it is cast back to N, which the argument already
// is. It throws std::bad_weak_ptr for a node no shared pointer owns, for example one on the stack
// or still in its constructor.
template <typename N, typename T>
Property<N, T> Of(N& node, T (*get)(N&), void (*set)(N&, T)) {
    return {std::static_pointer_cast<N>(node.shared_from_this()), get, set};
}

std::shared_ptr<Tween> Linked(const std::shared_ptr<Tween>& tween, Node& node) {
    tween->SetLink(node.LifetimeToken());
    return tween;
}

template <typename N, typename T>
std::shared_ptr<Tween> To(N& node, T (*get)(N&), void (*set)(N&, T), T to, float duration) {
    auto p = Of(node, get, set);
    return Linked(Tween::To<T>(p.Getter(), p.Setter(), to, duration), node);
}

Vec2 GetPosition(Node& n) { return n.anchoredPosition; }
void SetPosition(Node& n, Vec2 v) { n.anchoredPosition = v; }
// The X and Y accessors touch one component each, so MoveX and MoveY can run together on one node.
// Move writes both components and would compete with either.
float GetX(Node& n) { return n.anchoredPosition.x; }
void SetX(Node& n, float v) { n.anchoredPosition.x = v; }
float GetY(Node& n) { return n.anchoredPosition.y; }
void SetY(Node& n, float v) { n.anchoredPosition.y = v; }
Vec2 GetScale(Node& n) { return n.scale; }
void SetScale(Node& n, Vec2 v) { n.scale = v; }
float GetRotation(Node& n) { return n.rotation; }
void SetRotation(Node& n, float v) { n.rotation = v; }
float GetAlpha(Node& n) { return n.Alpha(); }
void SetAlpha(Node& n, float v) { n.SetAlpha(v); }
Color GetTint(Image& i) { return i.color; }
void SetTint(Image& i, Color c) { i.color = c; }
float GetTintAlpha(Image& i) { return i.color.a; }
void SetTintAlpha(Image& i, float a) { i.color.a = a; }
float GetFill(Image& i) { return i.fillAmount; }
void SetFill(Image& i, float f) { i.fillAmount = f; }
Color GetTextColor(Text& t) { return t.color; }
void SetTextColor(Text& t, Color c) { t.color = c; }
}  // namespace

std::shared_ptr<Tween> Move(Node& node, Vec2 to, float duration) {
    return To(node, GetPosition, SetPosition, to, duration);
}
std::shared_ptr<Tween> MoveX(Node& node, float to, float duration) { return To(node, GetX, SetX, to, duration); }
std::shared_ptr<Tween> MoveY(Node& node, float to, float duration) { return To(node, GetY, SetY, to, duration); }
std::shared_ptr<Tween> Scale(Node& node, Vec2 to, float duration) {
    return To(node, GetScale, SetScale, to, duration);
}
std::shared_ptr<Tween> Scale(Node& node, float to, float duration) { return Scale(node, Vec2{to, to}, duration); }
// The angle is passed on without wrapping, so a target of 370 is not turned into 10.
std::shared_ptr<Tween> Rotate(Node& node, float toDegrees, float duration) {
    return To(node, GetRotation, SetRotation, toDegrees, duration);
}
std::shared_ptr<Tween> Fade(Node& node, float toAlpha, float duration) {
    return To(node, GetAlpha, SetAlpha, toAlpha, duration);
}
std::shared_ptr<Tween> Tint(Image& image, Color to, float duration) {
    return To(image, GetTint, SetTint, to, duration);
}
std::shared_ptr<Tween> TextColor(Text& text, Color to, float duration) {
    return To(text, GetTextColor, SetTextColor, to, duration);
}
std::shared_ptr<Tween> FadeColor(Image& image, float toAlpha, float duration) {
    return To(image, GetTintAlpha, SetTintAlpha, toAlpha, duration);
}
std::shared_ptr<Tween> Fill(Image& image, float toAmount, float duration) {
    return To(image, GetFill, SetFill, toAmount, duration);
}

// This cannot use To, which takes a target value; a punch takes a strength with vibrato and
// elasticity instead.
std::shared_ptr<Tween> PunchPosition(Node& node, Vec2 punch, float duration, int vibrato, float elasticity) {
    auto p = Of(node, GetPosition, SetPosition);
    return Linked(Tween::Punch(p.Getter(), p.Setter(), punch, duration, vibrato, elasticity), node);
}
std::shared_ptr<Tween> PunchScale(Node& node, Vec2 punch, float duration, int vibrato, float elasticity) {
    auto p = Of(node, GetScale, SetScale);
    return Linked(Tween::Punch(p.Getter(), p.Setter(), punch, duration, vibrato, elasticity), node);
}
std::shared_ptr<Tween> PunchRotation(Node& node, float punch, float duration, int vibrato, float elasticity) {
    auto p = Of(node, GetRotation, SetRotation);
    return Linked(Tween::Punch(p.Getter(), p.Setter(), punch, duration, vibrato, elasticity), node);
}
std::shared_ptr<Tween> ShakePosition(Node& node, float strength, float duration, int vibrato, float randomness,
                                     bool fadeOut) {
    auto p = Of(node, GetPosition, SetPosition);
    return Linked(Tween::Shake(p.Getter(), p.Setter(), strength, duration, vibrato, randomness, fadeOut), node);
}
std::shared_ptr<Tween> ShakeRotation(Node& node, float strength, float duration, int vibrato, float randomness,
                                     bool fadeOut) {
    auto p = Of(node, GetRotation, SetRotation);
    return Linked(Tween::Shake(p.Getter(), p.Setter(), strength, duration, vibrato, randomness, fadeOut), node);
}
// The strength is in units of scale, where a node starts at 1, so numbers that suit ShakePosition
// would be huge here.
std::shared_ptr<Tween> ShakeScale(Node& node, float strength, float duration, int vibrato, float randomness,
                                  bool fadeOut) {
    auto p = Of(node, GetScale, SetScale);
    return Linked(Tween::Shake(p.Getter(), p.Setter(), strength, duration, vibrato, randomness, fadeOut), node);
}

}  // namespace Engine::NodeTweens
