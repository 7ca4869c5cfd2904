/*
 * Moves one carousel item between the left, centre and right places. The Move methods glide x,
 * tilt and, where it changes, scale together over MoveSeconds, while the Place methods set the
 * same values at once. MakeUI creates the item's element hidden, Appear shows it, and RiseIn and
 * FadeOut bring its texts in and out.
 */
#include "pass/Moveable.h"

#include "engine/scene/Node.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "shell/Style.h"

Engine::Node* Moveable::MakeUI(Engine::Node& parent, const std::string& name, Engine::Vec2 size) {
    auto ui = parent.AddNew<Engine::Node>(name);
    ui->sizeDelta = size;
    ui->SetActive(false);
    return ui.get();
}

Engine::Text* Moveable::AddTitle(Engine::Node& ui) {
    auto title = ui.AddNew<Engine::Text>("TitleTxt", "", Style::HeadingSize, true);
    title->sizeDelta = {900, 180};
    title->shadowColor = Style::TextShadow;
    return title.get();
}

void Moveable::RiseIn(Engine::Text& text, Engine::Color color, float fromY, float toY, float fadeSeconds,
                      float moveSeconds) {
    text.SetActive(true);
    text.color = {color.r, color.g, color.b, 0};
    text.anchoredPosition = {0, fromY};
    Engine::NodeTweens::TextColor(text, color, fadeSeconds);
    Engine::NodeTweens::MoveY(text, toY, moveSeconds);
}

// The callback keeps a plain pointer, so the text has to outlive the fade.
void Moveable::FadeOut(Engine::Text& text, float seconds) {
    Engine::Color clear = text.color;
    clear.a = 0;
    Engine::Text* faded = &text;
    Engine::NodeTweens::TextColor(text, clear, seconds)->OnComplete([faded] { faded->SetActive(false); });
}

void Moveable::Appear() { UI->SetActive(true); }

void Moveable::MoveTo(float x, float tilt, float scale, bool keepScale) {
    Engine::NodeTweens::MoveX(*UI, x, MoveSeconds);
    Engine::NodeTweens::Rotate(*UI, tilt, MoveSeconds);
    if (!keepScale) Engine::NodeTweens::Scale(*UI, scale, MoveSeconds);
}

void Moveable::MoveCenterToLeft() { MoveTo(-SideX, SideTilt, SideScale, false); }

// Both sides use SideScale, so the scale is left alone; the tilt goes from 20 to -20.
void Moveable::MoveLeftToRight() { MoveTo(SideX, -SideTilt, SideScale, true); }

void Moveable::MoveRightToCenter() {
    // As the last sibling the item is drawn over the others while it grows back to full size.
    UI->SetAsLastSibling();
    MoveTo(0, 0, 1, false);
}

void Moveable::PlaceCenter() {
    UI->anchoredPosition.x = 0;
    UI->rotation = 0;
    UI->scale = {1, 1};
}

void Moveable::PlaceRight() {
    UI->anchoredPosition.x = SideX;
    UI->rotation = -SideTilt;
    UI->scale = {SideScale, SideScale};
}

void Moveable::PlaceLeft() {
    UI->anchoredPosition.x = -SideX;
    UI->rotation = SideTilt;
    UI->scale = {SideScale, SideScale};
}
