#pragma once
#include <string>

#include "pass/Moveable.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// The carousel item of coins or gems: the amount's picture and a title
// such as "50 Coins\nClaimed!".
class UnlockedValue : public Moveable {
public:
    explicit UnlockedValue(Engine::Node& parent);

    void Init(const std::string& iconPath, int value, const std::string& context);
    void Appear() override;
    void Disappear() override;

    Engine::Text* TitleTxt = nullptr;
    Engine::Image* IconImg = nullptr;
};
