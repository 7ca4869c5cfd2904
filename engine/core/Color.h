/*
 * Defines a plain four-float colour that can be built and combined at compile time. Arithmetic
 * treats alpha like the other components and clamps nothing, so results can leave the 0 to 1
 * range.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

// A colour with components from 0 to 1, alpha included.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;

    // From 0xRRGGBB (opaque).
    static constexpr Color FromRgb(uint32_t rgb, float alpha = 1.0f) {
        // Bits above the low 24 are masked off, so alpha comes only from the parameter; 0x1B1446
        // gives 27/255, 20/255 and 70/255.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    // Parses "#RRGGBB" or "#RRGGBBAA"; nothing when malformed.
    static std::optional<Color> FromHex(const std::string& text);

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Transparent white, so blending between this and White() changes alpha alone.
    static constexpr Color Clear() { return {1, 1, 1, 0}; }
};

}  // namespace Engine
