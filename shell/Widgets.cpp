/*
 * Each builder adds a node to the given parent, sets its picture and layout, and returns it for
 * further adjustment. A missing picture is detected by asking for the sprite right after setting
 * it; the control then takes a plain colour from Style or, for icons and pictures, is hidden. Both
 * button builders attach the default click audio themselves, so callers pass only their own
 * action.
 */
#include "shell/Widgets.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "shell/Style.h"
#include "shell/DefaultButtonAudio.h"

namespace Widgets {

std::shared_ptr<Engine::Button> LabelButton(Engine::Node& parent, const std::string& name, const std::string& label,
                                            Engine::Vec2 position, Engine::Vec2 size, const std::string& sprite,
                                            std::function<void()> onClick) {
    auto button = parent.AddNew<Engine::Button>(name);
    button->SetSprite(sprite);
    button->drawMode = Engine::Image::DrawMode::Sliced;
    if (!button->GetSprite()) button->color = Style::Primary;
    button->sizeDelta = size;
    button->anchoredPosition = position;
    // The child's name "Label" is what ButtonLabel searches for, so the two must change together.
    auto text = button->AddNew<Engine::Text>("Label", label, Style::ButtonSize, true);
    text->StretchToParent(24, 12, 24, 18);
    text->bestFit = true;
    // Long labels shrink on one line to 40, then wrap down to 28.
    text->wrapFontSize = 40;
    text->minFontSize = 28;
    text->color = Style::TextLight;
    text->shadowColor = Style::TextShadow;
    Rim(*text, 3);
    DefaultButtonAudio::Attach(*button);
    // An empty function is not registered, so a button may be built without an action and given a
    // listener later.
    if (onClick) button->AddListener(std::move(onClick));
    return button;
}

std::shared_ptr<Engine::Button> IconButton(Engine::Node& parent, const std::string& name, const std::string& icon,
                                           Engine::Vec2 position, float size, std::function<void()> onClick) {
    auto button = parent.AddNew<Engine::Button>(name);
    button->SetSprite(icon);
    button->preserveAspect = true;
    // A missing icon hides the button instead of leaving a coloured square, unlike LabelButton,
    // which falls back to the primary colour.
    button->hideWithoutSprite = true;
    button->sizeDelta = {size, size};
    button->anchoredPosition = position;
    DefaultButtonAudio::Attach(*button);
    if (onClick) button->AddListener(std::move(onClick));
    return button;
}

std::shared_ptr<Engine::Text> Label(Engine::Node& parent, const std::string& name, const std::string& text,
                                    Engine::Vec2 position, Engine::Vec2 size, float fontSize, bool bold) {
    auto label = parent.AddNew<Engine::Text>(name, text, fontSize, bold);
    label->anchoredPosition = position;
    label->sizeDelta = size;
    // Text starts light with no rim or shadow; callers on pale panels need to set another colour
    // on the returned label.
    label->color = Style::TextLight;
    return label;
}

std::shared_ptr<Engine::Image> Picture(Engine::Node& parent, const std::string& name, const std::string& sprite,
                                       Engine::Vec2 position, Engine::Vec2 size) {
    auto image = parent.AddNew<Engine::Image>(name);
    image->SetSprite(sprite);
    image->hideWithoutSprite = true;
    image->preserveAspect = true;
    // Only the width decides: {0, 50} still gives the native size. The sprite must already be set
    // here, since the native size is taken from it.
    if (size.x > 0) image->sizeDelta = size;
    else image->SetNativeSize();
    image->anchoredPosition = position;
    return image;
}

// The slices let one panel picture serve dialogs of different sizes without stretching its
// corners.
std::shared_ptr<Engine::Image> DialogPanel(Engine::Node& dialog, Engine::Vec2 size) {
    auto panel = dialog.AddNew<Engine::Image>("Content");
    panel->SetSprite("Textures/UI/panel");
    panel->drawMode = Engine::Image::DrawMode::Sliced;
    if (!panel->GetSprite()) panel->color = Style::PanelFill;
    panel->sizeDelta = size;
    panel->blocksPointer = true;
    return panel;
}

// Changes an existing image in place, replacing its sprite and its layout, so a size set earlier
// does not survive the stretch.
void PillLook(Engine::Image& image) {
    image.SetSprite("Textures/UI/pill");
    image.drawMode = Engine::Image::DrawMode::Sliced;
    image.StretchToParent();
    if (!image.GetSprite()) image.color = Style::HolderFallback;
}

Engine::Node* ProgressTrack(Engine::Node& parent, float length, float barHeight, const std::string& barSprite) {
    auto track = parent.AddNew<Engine::Node>("Track");
    track->sizeDelta = {length, barHeight};
    auto bar = track->AddNew<Engine::Image>("Bar");
    bar->SetSprite(barSprite);
    bar->drawMode = Engine::Image::DrawMode::Sliced;
    // The extra 40 extends the picture beyond the usable length: a track of 600 gets a bar of 640,
    // and positions 0 to 600 stay clear of its ends.
    bar->sizeDelta = {length + 40, barHeight};
    if (!bar->GetSprite()) bar->color = Style::TextMuted;
    auto origin = track->AddNew<Engine::Node>("Origin");
    // Both anchors sit at the track's left edge, half way up, so a child's x is its distance along
    // the track: on a length of 600, 50 % progress is x = 300.
    origin->anchorMin = origin->anchorMax = {0, 0.5f};
    origin->sizeDelta = {0, 0};
    return origin.get();
}

// Sets only the outline, leaving the text's fill and shadow as they were.
void Rim(Engine::Text& text, float width) {
    text.outlineColor = Style::TextRim;
    text.outlineWidth = width;
}

Engine::Text* ButtonLabel(Engine::Button& button) {
    // The cast gives null when the child found is not a text, so callers should check the result
    // for buttons not built by LabelButton.
    return dynamic_cast<Engine::Text*>(button.FindChild("Label"));
}

}  // namespace Widgets
