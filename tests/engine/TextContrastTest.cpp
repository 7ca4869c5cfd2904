/*
 * Builds small scenes of coloured panels and labels and checks the contrast measured for each
 * label. The ratio formula is tested alone first; then MeasureAll judges texts in a scene, and
 * Report turns its results into readable text. Children added later are drawn on top, so the order
 * of AddNew calls decides what is behind a text and what hides it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/App.h"
#include "engine/app/TextContrast.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "tests/support/HeadlessCanvas.h"

namespace {
using TextContrastTest = HeadlessCanvas;

// One label on a plain background and the verdict expected for it. Because 0 stands for no
// outline, a black outline cannot be written as a case.
struct ContrastCase {
    const char* what;
    uint32_t background, letters, outline;  // outline 0 = none
    float size;
    bool passes;
};
}  // namespace

// The ratio of two colours follows the WCAG formula at its ends and in between.
TEST_F(TextContrastTest, RatioOfKnownColours) {
    const unsigned char black[3] = {0, 0, 0}, white[3] = {255, 255, 255}, grey[3] = {0x76, 0x76, 0x76};
    // White has luminance 1 and black 0, so the ratio is (1 + 0.05) / (0 + 0.05) = 21. The darker
    // colour comes first here and the result is still above 1.
    EXPECT_NEAR(Engine::TextContrast::Ratio(black, white), 21.0f, 0.01f);
    EXPECT_NEAR(Engine::TextContrast::Ratio(white, white), 1.0f, 0.001f);
    EXPECT_NEAR(Engine::TextContrast::Ratio(grey, white), 4.54f, 0.02f);
}

// Texts drawn on the real canvas are judged against the pixels behind their
// letters: an outline rescues a weak pair, and large text needs only 3:1.
TEST_F(TextContrastTest, JudgesDrawnTextAgainstWhatIsBehindIt) {
    // The two grey rows share their colours, about 3.9:1, and differ only in size: that is enough
    // for large text at 64 but not for small text at 32, which needs 4.5:1.
    const ContrastCase cases[] = {
        {"yellow on green", 0x34C870, 0xFFD83D, 0, 56, false},
        {"yellow on green with a night rim", 0x34C870, 0xFFD83D, 0x24124F, 56, true},
        {"lilac on coral", 0xFF5A63, 0xE6DEFF, 0, 56, false},
        {"white on ink", 0x2B1D5E, 0xFFFFFF, 0, 32, true},
        {"mid grey on white, large", 0xFFFFFF, 0x808080, 0, 64, true},
        {"mid grey on white, small", 0xFFFFFF, 0x808080, 0, 32, false},
    };
    for (const ContrastCase& c : cases) {
        // The background must be added before the text, or it would cover the letters.
        auto back = app().Root()->AddNew<Engine::Image>("Back");
        back->sizeDelta = {1080, 1920};
        back->color = Engine::Color::FromRgb(c.background);
        auto text = app().Root()->AddNew<Engine::Text>("Label", "Level 12 Stars 345", c.size, true);
        text->sizeDelta = {900, 200};
        text->color = Engine::Color::FromRgb(c.letters);
        if (c.outline) {
            text->outlineColor = Engine::Color::FromRgb(c.outline);
            text->outlineWidth = 4;
        }
        const auto results = Engine::TextContrast::MeasureAll(app());
        ASSERT_EQ(results.size(), 1u) << c.what;
        EXPECT_EQ(results[0].path, "Label") << c.what;
        EXPECT_EQ(results[0].Passes(), c.passes) << c.what << ": " << results[0].ratio << ":1";
        // The canvas is shared by all cases, so it is emptied here; a leftover label would break
        // the check for exactly one result.
        app().Root()->RemoveAllChildren();
    }
}

// A text hidden under an opaque panel is not measured; the report names the worst text.
TEST_F(TextContrastTest, SkipsCoveredTextAndReportsTheWorst) {
    auto back = app().Root()->AddNew<Engine::Image>("Back");
    back->sizeDelta = {1080, 1920};
    back->color = Engine::Color::FromRgb(0xFFFFFF);
    auto weak = app().Root()->AddNew<Engine::Text>("Weak", "faint words", 32, false);
    weak->sizeDelta = {900, 120};
    weak->anchoredPosition = {0, 300};
    weak->color = Engine::Color::FromRgb(0xC0C0C0);
    auto covered = app().Root()->AddNew<Engine::Text>("Covered", "hidden words", 32, false);
    covered->sizeDelta = {900, 120};
    covered->anchoredPosition = {0, -300};
    // This is even fainter on white than the other label, so it would show up in the results if
    // the cover were ignored.
    covered->color = Engine::Color::FromRgb(0xF0F0F0);
    auto cover = app().Root()->AddNew<Engine::Image>("Cover");
    // The cover spans y from -450 to -150, which hides the whole 120-high label at -300 and leaves
    // the one at 300 untouched.
    cover->sizeDelta = {1000, 300};
    cover->anchoredPosition = {0, -300};
    cover->color = Engine::Color::FromRgb(0x000000);
    const auto results = Engine::TextContrast::MeasureAll(app());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].path, "Weak");
    const std::string report = Engine::TextContrast::Report(results);
    EXPECT_NE(report.find("contrast too low"), std::string::npos) << report;
    EXPECT_NE(report.find("worst"), std::string::npos) << report;
    EXPECT_NE(report.find("\"faint words\""), std::string::npos) << report;
}
