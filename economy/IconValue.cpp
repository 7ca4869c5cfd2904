#include "economy/IconValue.h"

#include <charconv>

#include "engine/scene/Text.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

namespace {
// The holder pill where its picture is missing: Night Indigo at 62 %.
constexpr Engine::Color PillFallback = Engine::Color::FromRgb(0x24124F, 0.62f);
constexpr float IconSize = 112;
// The number's box: between the icon and the pill's rounded right end.
constexpr float TextCentreX = 38;
constexpr float TextWidth = 172;
}  // namespace

IconValue::IconValue(std::string name, const std::string& iconSprite) : Engine::Image(std::move(name)) {
    SetSprite("Textures/UI/pill");
    drawMode = DrawMode::Sliced;
    if (!GetSprite()) color = PillFallback;
    sizeDelta = {Width, Height};
    // The number sits right of the icon, which overlaps the pill's left end.
    auto text = Widgets::Label(*this, "Value", "0", {TextCentreX, 2}, {TextWidth, Height}, Style::NumberSize, true);
    text->bestFit = true;
    text->wrap = false;
    text->minFontSize = 28;
    text->shadowColor = Style::TextShadow;
    text->shadowOffset = {0, -4};
    Value = text.get();
    Icon = Widgets::Picture(*this, "Icon", iconSprite, {-Width / 2 + 14, 4}, {IconSize, IconSize}).get();
}

void IconValue::SetNumber(int value) { Value->SetText(std::to_string(value)); }

std::optional<int> IconValue::ShownNumber() const {
    const std::string& text = Value->GetText();
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return number;
}
