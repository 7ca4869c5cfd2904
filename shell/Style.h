#pragma once
#include "engine/core/Color.h"

// The game's look in one place: palette, type sizes and spacing, as the style
// guide (docs/style.md) gives them, so every screen draws from the same values.
namespace Style {
// Palette.
inline constexpr Engine::Color BackgroundFallback = Engine::Color::FromRgb(0x24124F);
inline constexpr Engine::Color Violet = Engine::Color::FromRgb(0x7C4DFF);
inline constexpr Engine::Color Primary = Engine::Color::FromRgb(0xFF9A1F);
inline constexpr Engine::Color Accent = Engine::Color::FromRgb(0xFF4FA3);
// The accent deep enough for lettering on the white card (4.6:1).
inline constexpr Engine::Color AccentDeep = Engine::Color::FromRgb(0xC92A7A);
inline constexpr Engine::Color Gold = Engine::Color::FromRgb(0xFFC933);
inline constexpr Engine::Color TextLight = Engine::Color::FromRgb(0xFFFFFF);
inline constexpr Engine::Color TextDark = Engine::Color::FromRgb(0x2B1D5E);
// Tappable links in running text (readable on the light panels).
inline constexpr Engine::Color Link = Engine::Color::FromRgb(0x5B2DD9);
inline constexpr Engine::Color TextMuted = Engine::Color::FromRgb(0x6B5E9A);
inline constexpr Engine::Color TextShadow{0x1B / 255.0f, 0x0C / 255.0f, 0x45 / 255.0f, 0.35f};
// The dark rim round light lettering on colour (Night Indigo).
inline constexpr Engine::Color TextRim = Engine::Color::FromRgb(0x24124F);
inline constexpr float TextRimWidth = 4;
inline constexpr Engine::Color PanelFill = Engine::Color::FromRgb(0xF5F2FF);
// The dark see-through fill of pills and bars whose picture is missing.
inline constexpr Engine::Color HolderFallback{0.14f, 0.07f, 0.31f, 0.62f};
// The one dimming behind every dialog and full-screen panel (Night Indigo at
// 65 %): dialogs fade their overlay to DialogDimAlpha in this colour.
inline constexpr float DialogDimAlpha = 0.65f;
inline constexpr Engine::Color DialogDim{0x24 / 255.0f, 0x12 / 255.0f, 0x4F / 255.0f, DialogDimAlpha};
// The same colour fully transparent: where a dim fade starts and ends.
inline constexpr Engine::Color DialogDimClear{DialogDim.r, DialogDim.g, DialogDim.b, 0};
inline constexpr Engine::Color AnswerNormal = Engine::Color::FromRgb(0xFFFFFF);
inline constexpr Engine::Color AnswerCorrect = Engine::Color::FromRgb(0x34C870);
inline constexpr Engine::Color AnswerWrong = Engine::Color::FromRgb(0xFF5A63);
inline constexpr Engine::Color TimerStart = Engine::Color::FromRgb(0x8A5CFF);
inline constexpr Engine::Color TimerEnd = Engine::Color::FromRgb(0xFF5CA8);

// Type scale (canvas units on the 1080-wide canvas).
inline constexpr float TitleSize = 96;
inline constexpr float HeadingSize = 64;
inline constexpr float QuestionSize = 54;
inline constexpr float BodySize = 44;
inline constexpr float ButtonSize = 52;
inline constexpr float NumberSize = 56;
inline constexpr float CaptionSize = 32;

// Spacing grid and shapes.
inline constexpr float Grid = 8;
inline constexpr float Margin = 48;
inline constexpr float ButtonHeight = 160;
inline constexpr float ButtonWidth = 640;
}  // namespace Style
