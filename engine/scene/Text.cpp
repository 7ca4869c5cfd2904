/*
 * Lays out and draws a label whose text may hold colour tags. Drawing first asks for the layout:
 * the tags are parsed into coloured runs, the runs are broken into words and lines, and with
 * bestFit the font shrinks until the block fits or reaches its smallest size. The result is kept
 * with a key of the values it was made from, so an unchanged label is not measured again. The
 * label, shadow and outline colours are not in that key because they are applied only while
 * drawing.
 */
#include "engine/scene/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"

namespace Engine {

namespace {
// A null font, empty text or an SDL_ttf error (a non-zero result) counts as zero width, so layout
// can go on.
float Measure(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}
}  // namespace

Text::Text(std::string name, std::string text, float size, bool isBold)
    : Node(std::move(name)), fontSize(size), bold(isBold), text_(std::move(text)) {}

// No layout is dropped here: the text is part of the layout key, so the next LaidOut call notices
// the change.
void Text::SetText(const std::string& text) { text_ = text; }

std::vector<Text::Run> Text::ParseRuns() const {
    std::vector<Run> runs;
    std::vector<Color> stack;
    size_t i = 0;
    std::string current;
    // Ends the run with the colour in force so far, so it has to be called before the stack
    // changes. The white of an untinted run is only a filler; drawing uses the label's colour for
    // it.
    auto flush = [&]() {
        if (current.empty()) return;
        runs.push_back({current, stack.empty() ? Color::White() : stack.back(), !stack.empty()});
        current.clear();
    };
    while (i < text_.size()) {
        // The colour value starts 7 characters on, after "<color=". A tag with no '>' or with a
        // value FromHex rejects falls through and stays in the text as ordinary characters.
        if (text_.compare(i, 7, "<color=") == 0) {
            const size_t close = text_.find('>', i);
            if (close != std::string::npos) {
                if (auto c = Color::FromHex(text_.substr(i + 7, close - i - 7))) {
                    flush();
                    stack.push_back(*c);
                    i = close + 1;
                    continue;
                }
            }
        }
        if (text_.compare(i, 8, "</color>") == 0) {
            flush();
            if (!stack.empty()) stack.pop_back();
            i += 8;
            continue;
        }
        current += text_[i++];
    }
    flush();
    return runs;
}

std::string Text::PlainText() const {
    std::string plain;
    for (const auto& run : ParseRuns()) plain += run.text;
    return plain;
}

std::vector<Text::Line> Text::LayoutLines(void* fontHandle, float maxWidth, bool wrapLines) const {
    auto* font = static_cast<TTF_Font*>(fontHandle);
    std::vector<Line> lines(1);
    const float spaceWidth = Measure(font, " ");
    for (const auto& run : ParseRuns()) {
        size_t pos = 0;
        while (pos <= run.text.size()) {
            // Split the run at newlines and spaces into words.
            size_t end = run.text.find_first_of(" \n", pos);
            if (end == std::string::npos) end = run.text.size();
            std::string word = run.text.substr(pos, end - pos);
            const float wordWidth = Measure(font, word);
            Line& line = lines.back();
            // With maxWidth 100, a line of 70 plus a space of 5 and a word of 30 make 105, so the
            // word moves down and the line goes back to 70. Requiring a width above 0 leaves a
            // word wider than the whole line unsplit on its own line.
            if (wrapLines && maxWidth > 0 && line.width > 0 && line.width + wordWidth > maxWidth) {
                // Trim the trailing space of the full line and start a new one.
                if (!line.runs.empty() && !line.runs.back().text.empty() && line.runs.back().text.back() == ' ') {
                    line.runs.back().text.pop_back();
                    line.width -= spaceWidth;
                }
                lines.push_back({});
            }
            // Fetched again because push_back may have moved the lines and left `line` dangling.
            Line& target = lines.back();
            if (!word.empty()) {
                // Words of one colour are merged so that they are drawn as one texture. The tinted
                // flag is compared too, since an untinted run also stores white and must not merge
                // with text tagged white.
                if (!target.runs.empty() && target.runs.back().tinted == run.tinted &&
                    target.runs.back().color == run.color)
                    target.runs.back().text += word;
                else
                    target.runs.push_back({word, run.color, run.tinted});
                target.width += wordWidth;
            }
            if (end >= run.text.size()) break;
            if (run.text[end] == '\n') {
                // A newline starts a line even when wrapping is off, and two in a row leave an
                // empty line between them.
                lines.push_back({});
            } else {
                if (!target.runs.empty() && target.runs.back().color == run.color &&
                    target.runs.back().tinted == run.tinted)
                    target.runs.back().text += ' ';
                else
                    target.runs.push_back({" ", run.color, run.tinted});
                target.width += spaceWidth;
            }
            pos = end + 1;
        }
    }
    for (auto& line : lines) {
        // Measure whole lines again: kerning across words differs from the sum.
        std::string joined;
        for (auto& r : line.runs) joined += r.text;
        line.width = Measure(font, joined);
    }
    return lines;
}

const Text::TextLayout& Text::LaidOut(const Rect& rect) {
    // Only the rectangle's size is in the key, so moving the label does not lay it out again.
    const LayoutKey key{text_, fontSize, minFontSize, wrapFontSize, lineSpacing, rect.width, rect.height,
                        bold, wrap, bestFit};
    if (hasLayout_ && layout_.key == key) return layout_;
    // Stored with a null font before the lookup, so the early returns below hand Draw a layout it
    // skips.
    layout_ = TextLayout{key, nullptr, fontSize, {}};
    hasLayout_ = true;
    float size = fontSize;
    TTF_Font* font = Fonts::Instance().Get(bold, static_cast<int>(std::lround(size)));
    if (!font) return layout_;
    // A first stage on one line (down to wrapFontSize) when asked for, then wrapped.
    const bool oneLineFirst = bestFit && wrap && wrapFontSize > 0;
    // With fontSize 40, wrapFontSize 30 and minFontSize 20, one line is tried from 40 down to 30,
    // then wrapped text from 30 down to 20.
    bool wrapping = wrap && !oneLineFirst;
    std::vector<Line> lines = LayoutLines(font, rect.width, wrapping);
    if (bestFit) {
        while (true) {
            float widest = 0;
            for (auto& l : lines) widest = std::max(widest, l.width);
            // The first line takes the full font height and later ones the spaced height: 3 lines
            // of 40 at spacing 1.2 need 40 * 3.4 = 136.
            const float height = TTF_FontHeight(font) * (1 + (static_cast<float>(lines.size()) - 1) * lineSpacing);
            if (height <= rect.height && widest <= rect.width) break;
            if (!wrapping && oneLineFirst && size <= wrapFontSize) {
                wrapping = true;  // one line at the floor size is still too wide
            } else if (size > minFontSize) {
                // Each pass either shrinks the size or switches wrapping on once, so the loop
                // ends. At the minimum size the text is kept even if it is still too large.
                size = std::max(minFontSize, size - 2);
                font = Fonts::Instance().Get(bold, static_cast<int>(std::lround(size)));
                if (!font) return layout_;
            } else {
                break;
            }
            lines = LayoutLines(font, rect.width, wrapping);
        }
    }
    layout_.font = font;
    layout_.size = size;
    layout_.lines = std::move(lines);
    return layout_;
}

void Text::Draw(Renderer& renderer, const Affine& toCanvas, float alpha) {
    if (text_.empty()) return;
    const Rect rect = LocalRect();
    const TextLayout& layout = LaidOut(rect);
    if (!layout.font) return;
    // The font is looked up again (fonts may have been reopened since the layout).
    TTF_Font* font = Fonts::Instance().Get(bold, static_cast<int>(std::lround(layout.size)));
    if (!font) return;
    const std::vector<Line>& lines = layout.lines;
    auto totalHeight = [&](TTF_Font* f, size_t count) {
        return TTF_FontHeight(f) * (1 + (static_cast<float>(count) - 1) * lineSpacing);
    };
    const float lineHeight = TTF_FontHeight(font) * lineSpacing;
    const float blockHeight = totalHeight(font, lines.size());
    float top;
    // The y axis points up and rect.y is the bottom edge, so `top` is the upper edge of the first
    // line and later lines subtract from it.
    switch (vAlign) {
        case VAlign::Top: top = rect.y + rect.height; break;
        case VAlign::Bottom: top = rect.y + blockHeight; break;
        default: top = rect.Center().y + blockHeight / 2; break;
    }
    // An override colour also replaces the tags' colours, so a shadow or rim has one colour
    // throughout.
    auto drawPass = [&](Vec2 offset, const Color* override) {
        float lineTop = top;
        for (const auto& line : lines) {
            float x;
            switch (hAlign) {
                case HAlign::Left: x = rect.x; break;
                case HAlign::Right: x = rect.x + rect.width - line.width; break;
                default: x = rect.Center().x - line.width / 2; break;
            }
            for (const auto& run : line.runs) {
                int w = 0, h = 0;
                SDL_Texture* texture = renderer.TextTexture(font, run.text, w, h);
                if (texture) {
                    Color c = override ? *override : (run.tinted ? run.color : color);
                    // A tag sets only the hue; opacity comes from the label, so tagged words fade
                    // along with the rest.
                    if (!override && run.tinted) c.a = color.a;
                    c.a *= alpha;
                    const Vec2 p0{x + offset.x, lineTop - h + offset.y}, p1{x + w + offset.x, lineTop + offset.y};
                    const DrawVertex corners[4] = {{toCanvas.Apply({p0.x, p1.y}), {0, 0}, c},
                                                   {toCanvas.Apply({p1.x, p1.y}), {1, 0}, c},
                                                   {toCanvas.Apply({p1.x, p0.y}), {1, 1}, c},
                                                   {toCanvas.Apply({p0.x, p0.y}), {0, 1}, c}};
                    renderer.DrawTextureQuad(texture, corners);
                }
                // Runs advance by their texture widths; line.width only decides where the line
                // starts.
                x += static_cast<float>(w);
            }
            lineTop -= lineHeight;
        }
    };
    // The order matters, as later passes cover earlier ones: shadow, then rim, then letters. A
    // shadow alpha of 0.5 under a label alpha of 0.8 becomes 0.4.
    if (shadowColor.a > 0) {
        Color shadow = shadowColor;
        shadow.a *= color.a;
        drawPass(shadowOffset, &shadow);
    }
    if (outlineColor.a > 0 && outlineWidth > 0) {
        // The letters drawn in the outline colour around eight directions
        // (and halfway out) make a rim of even width.
        Color rim = outlineColor;
        rim.a *= color.a;
        // About one over the square root of 2, which makes the diagonal offsets as long as the
        // straight ones.
        constexpr float diagonal = 0.7071f;
        const Vec2 directions[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1},
                                    {diagonal, diagonal}, {-diagonal, diagonal}, {diagonal, -diagonal}, {-diagonal, -diagonal}};
        for (const float reach : {outlineWidth * 0.5f, outlineWidth})
            for (const Vec2& d : directions) drawPass({d.x * reach, d.y * reach}, &rim);
    }
    if (drawLetters) drawPass({0, 0}, nullptr);
}

}  // namespace Engine
