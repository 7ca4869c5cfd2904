#pragma once
#include <map>
#include <memory>
#include <string>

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
    // The background picture of the category named `name`; nothing when
    // the category is unknown or its picture does not load.
    static std::shared_ptr<Engine::Sprite> CategoryBackground(const std::string& name, bool eventCategory);
    static std::map<std::string, std::shared_ptr<Engine::Sprite>>& Decoded();
};
