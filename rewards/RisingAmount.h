#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Vec2.h"

namespace Engine {
class Node;
class Image;
class Text;
}  // namespace Engine

// The coin or gem amount that rises out of an opened chest: an icon and a
// number that float up to a point, fade in and count from 0 to the amount,
// then fly into their top-bar field. Shared by every chest that opens.
class RisingAmount {
public:
    static constexpr float RiseSeconds = 0.5f;
    static constexpr float CountSeconds = 0.25f;
    static constexpr float FlySeconds = 0.45f;

    // A hidden amount element under `parent`: the icon picture and a number.
    static std::shared_ptr<Engine::Node> Create(Engine::Node& parent, const std::string& name,
                                                const std::string& iconSprite);
    // Its icon and its number.
    static Engine::Image* IconOf(Engine::Node& element);
    static Engine::Text* TextOf(Engine::Node& element);

    // The rise: the element at (0, 0), icon and number transparent white,
    // shown; it moves to `position` and the icon fades in over 0.5 s; after
    // 0.5 s the number counts 0 → `value` over 0.25 s (opaque from the
    // count's start); `onComplete` runs when the count ends.
    static void Show(Engine::Node& element, Engine::Vec2 position, int value, std::function<void()> onComplete);

    // Flies the element into `field` (a top-bar icon) while it shrinks, then
    // hides it and runs `onArrive`. Without a field it hides at once.
    static void FlyInto(Engine::Node& element, const Engine::Node* field, std::function<void()> onArrive);
};
