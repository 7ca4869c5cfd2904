#pragma once
#include <string>
#include <vector>

namespace Engine {

class App;
class Text;

// Measures how readable each visible text is, on the drawn canvas: every
// letter pixel is compared (WCAG contrast ratio of relative luminances) with
// what the same pixel shows when the letters alone are taken away (outline,
// shadow and everything behind stay). A text's ratio is that of its worst
// tenth of letter pixels, so thin edges and a few stray pixels do not decide
// it, and a part of the text over a bad background does. Texts drawn at 48
// canvas units or larger need 3:1, the others 4.5:1.
class TextContrast {
public:
    static constexpr float LargeTextSize = 48;
    static constexpr float NormalMinimum = 4.5f;
    static constexpr float LargeMinimum = 3.0f;

    struct Result {
        std::string path;   // the text node's path
        std::string text;   // what it says
        float ratio = 0;    // measured contrast, x:1
        float required = 0; // what it needs
        bool Passes() const { return ratio >= required; }
    };

    // The contrast ratio of two sRGB colours (0…255 channels), 1…21.
    static float Ratio(const unsigned char first[3], const unsigned char second[3]);
    // Measures every text under the app's root that shows letters on the canvas now.
    static std::vector<Result> MeasureAll(App& app);
    // One line per failing text and a last line with the worst one.
    static std::string Report(const std::vector<Result>& results);
};

}  // namespace Engine
