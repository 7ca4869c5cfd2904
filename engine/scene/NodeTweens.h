#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace Engine {

class Node;
class Image;
class Text;
class Tween;

// Tweens of scene-node properties, each linked to the node so it stops when
// the node goes. Durations are in seconds; the ease is the tween default
// (out-quad) unless the caller sets another.
namespace NodeTweens {
std::shared_ptr<Tween> Move(Node& node, Vec2 to, float duration);
std::shared_ptr<Tween> MoveX(Node& node, float to, float duration);
std::shared_ptr<Tween> MoveY(Node& node, float to, float duration);
std::shared_ptr<Tween> Scale(Node& node, Vec2 to, float duration);
std::shared_ptr<Tween> Scale(Node& node, float to, float duration);
std::shared_ptr<Tween> Rotate(Node& node, float toDegrees, float duration);
std::shared_ptr<Tween> Fade(Node& node, float toAlpha, float duration);
std::shared_ptr<Tween> Tint(Image& image, Color to, float duration);
std::shared_ptr<Tween> TextColor(Text& text, Color to, float duration);
// Fades only the colour's alpha of an image (the node's own alpha stays).
std::shared_ptr<Tween> FadeColor(Image& image, float toAlpha, float duration);
std::shared_ptr<Tween> Fill(Image& image, float toAmount, float duration);
std::shared_ptr<Tween> PunchPosition(Node& node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
std::shared_ptr<Tween> PunchScale(Node& node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
std::shared_ptr<Tween> PunchRotation(Node& node, float punch, float duration, int vibrato = 10, float elasticity = 1);
std::shared_ptr<Tween> ShakePosition(Node& node, float strength, float duration, int vibrato = 10,
                                     float randomness = 90, bool fadeOut = true);
std::shared_ptr<Tween> ShakeRotation(Node& node, float strength, float duration, int vibrato = 10,
                                     float randomness = 90, bool fadeOut = true);
std::shared_ptr<Tween> ShakeScale(Node& node, float strength, float duration, int vibrato = 10,
                                  float randomness = 90, bool fadeOut = true);
}  // namespace NodeTweens

}  // namespace Engine
