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
    float lineSpacing = 1.1f;
    // A soft drop shadow under the letters (alpha 0 = none).
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, -4};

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
    std::vector<Line> LayoutLines(void* font, float maxWidth) const;

    std::string text_;

    // The lines laid out for the last drawn look, kept until anything that
    // decides them changes, so an unchanged text is not measured every frame.
    struct LayoutKey {
        std::string text;
        float fontSize, minFontSize, lineSpacing, width, height;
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
