// The factories of Tween: each makes a tween and hands it to the manager.

#include <utility>

#include "engine/tween/OffsetPathTween.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/PunchPath.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakePath.h"
#include "engine/tween/Tween.h"

namespace Engine {

namespace {
// Punches swing smoothly through their turns; shakes jump straight.
constexpr Ease kPunchSegmentEase = Ease::InOutSine;
constexpr Ease kShakeSegmentEase = Ease::Linear;
}  // namespace

// To, From and By pass their single value twice, because the PropertyTween constructor used here
// takes two. A call with 10 gives Mode::To, 10, 10, so the mode alone tells the tween what the
// number means.
template <class T>
std::shared_ptr<Tween> Tween::To(Getter<T> get, Setter<T> set, T end, float duration) {
    using Property = PropertyTween<T>;
    return Register(std::make_shared<Property>(std::move(get), std::move(set), Property::Mode::To, end, end, duration));
}

// The argument layout is the same as in To, and only the mode differs. Swapping the two modes
// would still compile, as the value types are identical.
template <class T>
std::shared_ptr<Tween> Tween::From(Getter<T> get, Setter<T> set, T start, float duration) {
    using Property = PropertyTween<T>;
    return Register(
        std::make_shared<Property>(std::move(get), std::move(set), Property::Mode::From, start, start, duration));
}

// T serves for the change as well as for the property, so an int property can only be given a
// whole-number change.
template <class T>
std::shared_ptr<Tween> Tween::By(Getter<T> get, Setter<T> set, T change, float duration) {
    using Property = PropertyTween<T>;
    return Register(
        std::make_shared<Property>(std::move(get), std::move(set), Property::Mode::By, change, change, duration));
}

// No property is read here, so there is no getter parameter and a null getter goes to the tween.
// This is the one factory that passes two independent values: from 2 to 8 arrives as
// Mode::Between, 2, 8.
template <class T>
std::shared_ptr<Tween> Tween::Value(T from, T to, float duration, Setter<T> set) {
    using Property = PropertyTween<T>;
    return Register(std::make_shared<Property>(nullptr, std::move(set), Property::Mode::Between, from, to, duration));
}

// The value types tweens support.
template std::shared_ptr<Tween> Tween::To<float>(Getter<float>, Setter<float>, float, float);
// The template bodies are in this source file, so other source files can only link to the types
// instantiated here. A new value type needs its own line for each of To, From, By and Value, or
// its callers fail at link time.
template std::shared_ptr<Tween> Tween::From<float>(Getter<float>, Setter<float>, float, float);
template std::shared_ptr<Tween> Tween::By<float>(Getter<float>, Setter<float>, float, float);
template std::shared_ptr<Tween> Tween::Value<float>(float, float, float, Setter<float>);
template std::shared_ptr<Tween> Tween::To<int>(Getter<int>, Setter<int>, int, float);
template std::shared_ptr<Tween> Tween::From<int>(Getter<int>, Setter<int>, int, float);
template std::shared_ptr<Tween> Tween::By<int>(Getter<int>, Setter<int>, int, float);
template std::shared_ptr<Tween> Tween::Value<int>(int, int, float, Setter<int>);
template std::shared_ptr<Tween> Tween::To<Vec2>(Getter<Vec2>, Setter<Vec2>, Vec2, float);
template std::shared_ptr<Tween> Tween::From<Vec2>(Getter<Vec2>, Setter<Vec2>, Vec2, float);
template std::shared_ptr<Tween> Tween::By<Vec2>(Getter<Vec2>, Setter<Vec2>, Vec2, float);
template std::shared_ptr<Tween> Tween::Value<Vec2>(Vec2, Vec2, float, Setter<Vec2>);
template std::shared_ptr<Tween> Tween::To<Color>(Getter<Color>, Setter<Color>, Color, float);
template std::shared_ptr<Tween> Tween::From<Color>(Getter<Color>, Setter<Color>, Color, float);
template std::shared_ptr<Tween> Tween::By<Color>(Getter<Color>, Setter<Color>, Color, float);
template std::shared_ptr<Tween> Tween::Value<Color>(Color, Color, float, Setter<Color>);

// The Vec2 and float forms of Punch differ only in value type, so a change to one normally belongs
// in the other too.
std::shared_ptr<Tween> Tween::Punch(Getter<Vec2> get, Setter<Vec2> set, Vec2 punch, float duration, int vibrato,
                                    float elasticity) {
    // The path is built during this call. The same duration goes to the path and to the tween, and
    // the two must stay equal for the offsets to span the tween's running time.
    return Register(std::make_shared<OffsetPathTween<Vec2>>(std::move(get), std::move(set),
                                                            PunchPath(punch, duration, vibrato, elasticity),
                                                            duration, kPunchSegmentEase));
}

std::shared_ptr<Tween> Tween::Punch(Getter<float> get, Setter<float> set, float punch, float duration, int vibrato,
                                    float elasticity) {
    return Register(std::make_shared<OffsetPathTween<float>>(std::move(get), std::move(set),
                                                             PunchPath(punch, duration, vibrato, elasticity),
                                                             duration, kPunchSegmentEase));
}

// This overload takes a separate strength for each axis, so (10, 0) and (0, 10) are different
// requests. The uniform form below ends up here.
std::shared_ptr<Tween> Tween::Shake(Getter<Vec2> get, Setter<Vec2> set, Vec2 strength, float duration, int vibrato,
                                    float randomness, bool fadeOut) {
    return Register(std::make_shared<OffsetPathTween<Vec2>>(std::move(get), std::move(set),
                                                            ShakePath(strength, duration, vibrato, randomness, fadeOut),
                                                            duration, kShakeSegmentEase));
}

std::shared_ptr<Tween> Tween::Shake(Getter<Vec2> get, Setter<Vec2> set, float strength, float duration, int vibrato,
                                    float randomness, bool fadeOut) {
    // One strength is used for both axes, so 5 becomes (5, 5). Registration is left to the Vec2
    // overload: TweenManager::Register appends without looking for duplicates, and a tween listed
    // twice would step twice in a pass.
    return Shake(std::move(get), std::move(set), Vec2(strength, strength), duration, vibrato, randomness, fadeOut);
}

// The getter's type separates this overload from the uniform Vec2 one, since both take a float
// strength.
std::shared_ptr<Tween> Tween::Shake(Getter<float> get, Setter<float> set, float strength, float duration,
                                    int vibrato, float randomness, bool fadeOut) {
    return Register(std::make_shared<OffsetPathTween<float>>(std::move(get), std::move(set),
                                                             ShakePath(strength, duration, vibrato, randomness, fadeOut),
                                                             duration, kShakeSegmentEase));
}

std::shared_ptr<Tween> Tween::DelayedCall(float delay, Callback callback) {
    auto sequence = Sequence::Create();
    // Order matters: the interval comes first, so a delay of 2 puts the callback two seconds into
    // the sequence. Appended the other way round, the callback would come before the wait.
    sequence->AppendInterval(delay)->AppendCallback(std::move(callback));
    return sequence;
}

}  // namespace Engine
