#pragma once
#include <map>
#include <memory>
#include <string>

class CategoryData;

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

// The backdrop of the play screens. In event play it is the background of
// the running event's category; otherwise the built-in "Textures/bg/main_bg",
// or, where a screen shows the played category's own background, that one
// when the category has it. Category backgrounds are decoded once per run.
class SceneBackground {
public:
    static constexpr const char* MainBackground = "Textures/bg/main_bg";

    // Sets the picture of `background` for the running mode.
    static void Apply(Engine::Image& background, bool useCategoryBackground);

private:
    // The background of the running event's category (looked up by name
    // among the categories on the device); nothing when there is none.
    static std::shared_ptr<Engine::Sprite> EventBackground(const std::string& name);
    // A category's background picture, decoded once; nothing when it has
    // none of its own (outside events) or it does not load.
    static std::shared_ptr<Engine::Sprite> Decode(const CategoryData& category, bool eventCategory);
    static std::map<std::string, std::shared_ptr<Engine::Sprite>>& Decoded();
};
