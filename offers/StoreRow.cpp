/*
 * Sets up the card that store rows derive from and offers them helpers for its contents. A row can
 * build several faces under parents of its choice, while the badge hangs on the card itself,
 * outside them. Sprites that fail to load are replaced by a plain colour, so the card and badge
 * stay visible.
 */
#include "offers/StoreRow.h"

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

StoreRow::StoreRow(std::string name) : Engine::Button(std::move(name)) {
    SetSprite("Textures/UI/card");
    drawMode = Engine::Image::DrawMode::Sliced;
    if (!GetSprite()) color = Style::PanelFill;
    sizeDelta = {Width, Height};
    // With the pivot on the top edge, StoreDialog can stack rows by subtracting a full row height
    // each time.
    anchorMin = anchorMax = {0.5f, 1};
    pivot = {0.5f, 1};
}

Engine::Node* StoreRow::AddFace(Engine::Node& parent, const std::string& name, const std::string& icon,
                                const std::string& title, const std::string& line) {
    auto face = parent.AddNew<Engine::Node>(name);
    face->StretchToParent();
    // Measured from the centre, the picture spans -435 to -265, the text -250 to 210 and the badge
    // 220 to 440, so changing one width can make neighbours overlap.
    Widgets::Picture(*face, "Icon", icon, {-350, 0}, {170, 170})->preserveAspect = true;
    auto heading = Widgets::Label(*face, "Title", title, {-20, 40}, {460, 90}, Style::HeadingSize * 0.8f, true);
    heading->hAlign = Engine::Text::HAlign::Left;
    heading->color = Style::TextDark;
    auto detail = Widgets::Label(*face, "Line", line, {-20, -45}, {460, 80}, Style::BodySize * 0.8f);
    detail->hAlign = Engine::Text::HAlign::Left;
    detail->color = Style::TextDark;
    return face.get();
}

Engine::Text* StoreRow::AddBadge(const std::string& text, const std::string& icon) {
    auto badge = AddNew<Engine::Image>("Badge");
    badge->SetSprite("Textures/UI/button_primary");
    badge->drawMode = Engine::Image::DrawMode::Sliced;
    if (!badge->GetSprite()) badge->color = Style::Primary;
    badge->sizeDelta = {220, 110};
    badge->anchoredPosition = {330, 0};
    if (!icon.empty()) Widgets::Picture(*badge, "Icon", icon, {-62, 4}, {70, 70})->preserveAspect = true;
    // An icon pushes the text 30 units right of the badge's centre.
    auto label = Widgets::Label(*badge, "Label", text, {icon.empty() ? 0.0f : 30.0f, 4}, {150, 90}, Style::ButtonSize,
                                true);
    label->shadowColor = Style::TextShadow;
    Widgets::Rim(*label, 3);
    return label.get();
}
