#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/scene/Node.h"

namespace Engine {

// A text label drawn with the game's font. It wraps on word boundaries to the
// node's width, aligns in its rectangle, can shrink to fit, and understands
// the colour tag <color=#RRGGBB>…</color> for coloured words inside a line.
class Text : public Node {
public:
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };

    explicit Text(std::string name = "Text", std::string text = "", float fontSize = 48, bool bold = false);

    void SetText(const std::string& text);
    const std::string& GetText() const { return text_; }
    // The text without colour tags (what the player reads).
    std::string PlainText() const;

    float fontSize = 48;
    bool bold = false;
    Color color = Color::White();
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = true;
    // Shrinks the size (down to minFontSize) until the text fits the rectangle.
    bool bestFit = false;
    float minFontSize = 20;
    // With best fit: the text first shrinks on one line down to this size,
    // and wraps (shrinking on down to minFontSize) only when that is not
    // enough, so a long name stays on one line as long as it can (0 = off).
    float wrapFontSize = 0;
    float lineSpacing = 1.1f;
    // A soft drop shadow under the letters (alpha 0 = none).
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, -4};
    // An outline around the letters (alpha 0 or width 0 = none), so a text
    // stays readable on a background that varies.
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;
    // False draws only the outline and shadow: the contrast check uses it to
    // see what lies behind the letters.
    bool drawLetters = true;

    // The font size the last draw used (after best fit), in the node's units.
    float DrawnFontSize() const { return hasLayout_ ? layout_.size : fontSize; }

    void Draw(Renderer& renderer, const Affine& toCanvas, float alpha) override;

private:
    struct Run {
        std::string text;
        Color color;
        bool tinted;  // carries its own colour from a tag
    };
    struct Line {
        std::vector<Run> runs;
        float width = 0;
    };
    std::vector<Run> ParseRuns() const;
    std::vector<Line> LayoutLines(void* font, float maxWidth, bool wrapLines) const;

    std::string text_;

    // The lines laid out for the last drawn look, kept until anything that
    // decides them changes, so an unchanged text is not measured every frame.
    struct LayoutKey {
        std::string text;
        float fontSize, minFontSize, wrapFontSize, lineSpacing, width, height;
        bool bold, wrap, bestFit;
        bool operator==(const LayoutKey&) const = default;
    };
    struct TextLayout {
        LayoutKey key;
        void* font = nullptr;
        float size = 0;
        std::vector<Line> lines;
    };
    TextLayout layout_;
    bool hasLayout_ = false;
    const TextLayout& LaidOut(const Rect& rect);
};

}  // namespace Engine
