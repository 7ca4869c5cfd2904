/*
 * Finds the contrast of each visible text by drawing the canvas repeatedly and comparing pixels.
 * MeasureAll keeps one picture of the canvas as shown, then draws two more for each text: one with
 * its letters in the marker colour, to locate them, and one without its letters, to see what lies
 * behind. Ratio compares the shown and the bare pixel at each letter position, and Report turns
 * the results into lines. Each text's colour and drawLetters change during its turn, so the scene
 * must not be altered meanwhile.
 */
#include "engine/app/TextContrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/app/App.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"

namespace Engine {

namespace {
// A colour no text of the game uses: letter pixels are the ones it covers fully.
constexpr unsigned char Marker[3] = {0xFF, 0x00, 0xFE};

// Undoes the sRGB curve, since luminance adds up only in linear light: channel 128 is 0.502 and
// becomes about 0.216. Channels up to 10 fall on the straight part near black.
float Linear(unsigned char channel) {
    const float c = channel / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float Luminance(const unsigned char rgb[3]) {
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126f * Linear(rgb[0]) + 0.7152f * Linear(rgb[1]) + 0.0722f * Linear(rgb[2]);
}

std::vector<uint8_t> DrawCanvas(App& app) {
    app.Draw();
    // Marks the whole canvas as changed, so the picture is complete and not just the parts that
    // differ from the last frame.
    app.GetRenderer().Invalidate();
    app.GetRenderer().EndFrame();
    return app.GetRenderer().CanvasPixels();
}

// The canvas pixels (top-left origin) a node's rectangle can reach, with room for an outline.
void PixelBounds(const Node& node, int& x0, int& y0, int& x1, int& y1) {
    const Rect r = node.LocalRect();
    const Affine toCanvas = node.LocalToCanvas();
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    // All four corners are mapped, because on a rotated node any of them can be the outermost.
    for (const Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x, r.y + r.height},
                              Vec2{r.x + r.width, r.y + r.height}}) {
        const Vec2 p = toCanvas.Apply(corner);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    constexpr int pad = 24;
    // Moves the origin from the centre to the top left. On the 1080 × 1920 canvas a left edge at
    // -100 gives 440 - 24 = 416, and a top at 900 gives 960 - 900 - 24 = 36, as y flips. A node
    // far outside is clamped to an empty range.
    x0 = std::clamp(static_cast<int>(minX + Renderer::CanvasWidth / 2.0f) - pad, 0, Renderer::CanvasWidth);
    x1 = std::clamp(static_cast<int>(maxX + Renderer::CanvasWidth / 2.0f) + pad, 0, Renderer::CanvasWidth);
    y0 = std::clamp(static_cast<int>(Renderer::CanvasHeight / 2.0f - maxY) - pad, 0, Renderer::CanvasHeight);
    y1 = std::clamp(static_cast<int>(Renderer::CanvasHeight / 2.0f - minY) + pad, 0, Renderer::CanvasHeight);
}

// The texts that can show letters now (active, with something to say).
void CollectTexts(Node& node, std::vector<Text*>& texts) {
    // An inactive node hides everything below it, so its children are skipped too.
    if (!node.ActiveSelf()) return;
    if (auto* text = dynamic_cast<Text*>(&node); text && !text->PlainText().empty() && text->color.a > 0.05f)
        texts.push_back(text);
    for (const auto& child : node.Children()) CollectTexts(*child, texts);
}
}  // namespace

float TextContrast::Ratio(const unsigned char first[3], const unsigned char second[3]) {
    const float a = Luminance(first), b = Luminance(second);
    // The 0.05 keeps black from dividing by zero: white on black is 1.05 / 0.05 = 21, and equal
    // colours give 1. The order of the arguments does not matter.
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

std::vector<TextContrast::Result> TextContrast::MeasureAll(App& app) {
    std::vector<Text*> texts;
    CollectTexts(*app.Root(), texts);
    std::vector<Result> results;
    const std::vector<uint8_t> shown = DrawCanvas(app);
    for (Text* text : texts) {
        // Where the letters are: drawn opaque in the marker colour, on top of everything else's order.
        const Color color = text->color;
        text->color = Color{Marker[0] / 255.0f, Marker[1] / 255.0f, Marker[2] / 255.0f, 1};
        const std::vector<uint8_t> marked = DrawCanvas(app);
        // The colour goes back before the next picture, which differs from the shown one only by
        // this text's letters.
        text->color = color;
        text->drawLetters = false;
        const std::vector<uint8_t> behind = DrawCanvas(app);
        text->drawLetters = true;

        int x0, y0, x1, y1;
        PixelBounds(*text, x0, y0, x1, y1);
        std::vector<float> ratios;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // Four bytes per pixel, row by row: x 10 in row 2 of a 1080-wide canvas starts at
                // (2160 + 10) * 4 = 8680.
                const size_t i = (static_cast<size_t>(y) * Renderer::CanvasWidth + x) * 4;
                if (marked[i] != Marker[0] || marked[i + 1] != Marker[1] || marked[i + 2] != Marker[2]) continue;
                // A pixel that has the marker colour even without the letters says nothing about
                // where they are.
                if (behind[i] == Marker[0] && behind[i + 1] == Marker[1] && behind[i + 2] == Marker[2]) continue;
                ratios.push_back(Ratio(&shown[i], &behind[i]));
            }
        if (ratios.empty()) continue;  // covered, off the canvas or too faint to draw
        // With 250 letter pixels this is index 25, so 25 others are as low or lower; with fewer
        // than ten it is the lowest. nth_element puts just that value in its place without a full
        // sort.
        const size_t tenth = ratios.size() / 10;
        std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(tenth), ratios.end());
        // Node scaling counts: a size of 40 drawn at scale 1.25 is 50, which passes as large text.
        const float drawnSize = text->DrawnFontSize() * text->LocalToCanvas().ScaleX();
        results.push_back({text->Path(), text->PlainText(), ratios[tenth],
                           drawnSize >= LargeTextSize ? LargeMinimum : NormalMinimum});
    }
    // Leaves the canvas with all texts as they were, not with the last one's letters missing.
    DrawCanvas(app);
    return results;
}

std::string TextContrast::Report(const std::vector<Result>& results) {
    std::string report;
    const Result* worst = nullptr;
    char line[64];
    for (const Result& r : results) {
        // Compares each ratio with its own minimum: 4.0 of 4.5 is worse than 3.2 of 3.0, though
        // 3.2 is the lower number. It runs before passing texts are skipped, so the last line
        // appears even when none fails.
        if (!worst || r.ratio / r.required < worst->ratio / worst->required) worst = &r;
        if (r.Passes()) continue;
        // The buffer takes only the numbers; path and text are appended as strings, so their
        // length has no limit here.
        std::snprintf(line, sizeof line, "contrast too low: %.2f:1 (needs %.1f:1) ", r.ratio, r.required);
        report += line + r.path + " \"" + r.text + "\"\n";
    }
    if (!worst) return "contrast: no text on screen\n";
    std::snprintf(line, sizeof line, "contrast: worst %.2f:1 (needs %.1f:1) ", worst->ratio, worst->required);
    return report + line + worst->path + " \"" + worst->text + "\"\n";
}

}  // namespace Engine
