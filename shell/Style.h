#pragma once
#include "engine/core/Color.h"

// The game's look in one place: palette, type sizes and spacing, as the style
// guide (docs/style.md) gives them, so every screen draws from the same values.
namespace Style {
// Palette.
inline constexpr Engine::Color BackgroundFallback = Engine::Color::FromRgb(0x2A1B5E);
inline constexpr Engine::Color Primary = Engine::Color::FromRgb(0x7B4DFF);
inline constexpr Engine::Color Accent = Engine::Color::FromRgb(0xFF4FA3);
inline constexpr Engine::Color Gold = Engine::Color::FromRgb(0xFFC83D);
inline constexpr Engine::Color TextLight = Engine::Color::FromRgb(0xFFFFFF);
inline constexpr Engine::Color TextDark = Engine::Color::FromRgb(0x2B2350);
inline constexpr Engine::Color TextMuted = Engine::Color::FromRgb(0xB9B0E6);
inline constexpr Engine::Color TextShadow{0.08f, 0.03f, 0.2f, 0.55f};
inline constexpr Engine::Color PanelFill = Engine::Color::FromRgb(0xFFFFFF);
inline constexpr Engine::Color Overlay{0, 0, 0, 0.8f};
inline constexpr Engine::Color AnswerNormal = Engine::Color::FromRgb(0xFFFFFF);
inline constexpr Engine::Color AnswerCorrect = Engine::Color::FromRgb(0x3CCB6B);
inline constexpr Engine::Color AnswerWrong = Engine::Color::FromRgb(0xFF4D5E);
inline constexpr Engine::Color TimerStart = Engine::Color::FromRgb(0x8A4DFF);
inline constexpr Engine::Color TimerEnd = Engine::Color::FromRgb(0xFF4FA3);

// Type scale (canvas units on the 1080-wide canvas).
inline constexpr float TitleSize = 96;
inline constexpr float HeadingSize = 64;
inline constexpr float BodySize = 46;
inline constexpr float ButtonSize = 52;
inline constexpr float NumberSize = 56;
inline constexpr float CaptionSize = 34;

// Spacing grid and shapes.
inline constexpr float Grid = 8;
inline constexpr float Margin = 48;
inline constexpr float ButtonHeight = 160;
inline constexpr float ButtonWidth = 640;
}  // namespace Style
