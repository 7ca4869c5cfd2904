/*
 * Builds the title ribbon of a chest screen and supplies the wording for each chest grade.
 */
#include "rewards/ChestTitle.h"

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "rewards/ChestGrade.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

// The returned text is a child of the ribbon; callers keep the plain pointer to change the title
// later and do not own it.
Engine::Text* ChestTitle::Add(Engine::Node& scene, const std::string& text) {
    auto ribbon = Widgets::Picture(scene, "Ribbon", "Textures/UI/ribbon", {0, RibbonY}, {860, 200});
    ribbon->drawMode = Engine::Image::DrawMode::Sliced;
    ribbon->preserveAspect = false;
    auto title = ribbon->AddNew<Engine::Text>("Title", text, Style::HeadingSize + 8, true);
    Widgets::Rim(*title);
    title->StretchToParent(150, 60, 150, 30);
    title->bestFit = true;
    title->color = Style::TextLight;
    title->shadowColor = Style::TextShadow;
    return title.get();
}

// Purple has no case of its own: grade 3 and any number outside the table take the default.
std::string ChestTitle::ForGrade(int grade) {
    switch (grade) {
        case ChestGrade::Wood: return "Wooden Chest!";
        case ChestGrade::Silver: return "Silver Chest!";
        case ChestGrade::Gold: return "Gold Chest!";
        default: return "Purple Chest!";
    }
}
