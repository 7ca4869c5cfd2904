#pragma once
#include <memory>
#include <string>

#include "pass/Moveable.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

// The carousel item of a category or of the hard game mode: its title
// ("New Category\nUnlocked"), picture and name rise in when it appears.
class UnlockedCategory : public Moveable {
public:
    static inline constexpr float DarkIcon = 0.20784314f;

    // Builds the item's UI under `parent`.
    explicit UnlockedCategory(Engine::Node& parent);

    // With an empty `roundedPath` the icon is drawn dark on no background;
    // otherwise on the background picture, in white.
    void Init(const std::string& title, std::shared_ptr<Engine::Sprite> icon, const std::string& name,
              const std::string& roundedPath);
    void Appear() override;
    void Disappear() override;

    Engine::Text* TitleTxt = nullptr;
    Engine::Image* RoundedImg = nullptr;
    Engine::Image* IconImg = nullptr;
    Engine::Text* NameTxt = nullptr;
};
