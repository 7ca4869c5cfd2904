#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/files/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "play/CategoryItem.h"

namespace {
// The canvas after drawing the tree whole.
std::vector<uint8_t> Drawn(Engine::App& app) {
    app.Draw();
    app.GetRenderer().Invalidate();
    app.GetRenderer().EndFrame();
    return app.GetRenderer().CanvasPixels();
}

// A node's rectangle on the canvas (centre origin, y up), unrotated.
Engine::Rect CanvasRect(const Engine::Node& node) {
    const Engine::Vec2 centre = node.CanvasCenter(), size = node.Size();
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}
}  // namespace

// Every category name of the catalogue (and a longer one) drawn on a priced
// tile stays on the tile's face and off its icon and price badge: the name
// shrinks on one line, then wraps, and never spills.
TEST(TileLabelFit, EveryCatalogueNameFitsItsTile) {
    Engine::AppOptions options;
    options.headless = true;
    std::string error;
    Engine::App& app = Engine::App::Instance();
    ASSERT_TRUE(app.Open(options, error)) << error;
    std::string catalogue;
    ASSERT_TRUE(Engine::Resources::ReadText("Data/Default/category_list", catalogue));
    ASSERT_FALSE(catalogue.empty());
    std::vector<std::string> names;
    const nlohmann::json list = nlohmann::json::parse(catalogue);
    for (const auto& item : list.at("Items")) names.push_back(item.at("DisplayName"));
    ASSERT_FALSE(names.empty());
    names.push_back("Bad Clues: Movies and Television");

    auto tile = app.Root()->AddNew<CategoryItem>("Tile");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        CategoryData category;
        category.Key = "animals";
        category.DisplayName = name;
        tile->Load(category, 30, false, false, false);
        tile->Label->SetActive(true);
        const auto with = Drawn(app);
        tile->Label->SetActive(false);
        const auto without = Drawn(app);
        tile->Label->SetActive(true);

        const Engine::Rect face = CanvasRect(*tile), badge = CanvasRect(*tile->CostObj),
                          icon = CanvasRect(*tile->Icon);
        constexpr float edge = 24;  // the tile's rim and rounded corners, and a margin
        constexpr float gap = 6;    // clear space kept above the price badge
        Engine::Rect badgeAndGap = badge;
        badgeAndGap.height += gap;
        int letters = 0, outside = 0;
        for (int y = 0; y < Engine::Renderer::CanvasHeight; ++y)
            for (int x = 0; x < Engine::Renderer::CanvasWidth; ++x) {
                const size_t i = (static_cast<size_t>(y) * Engine::Renderer::CanvasWidth + x) * 4;
                if (with[i] == without[i] && with[i + 1] == without[i + 1] && with[i + 2] == without[i + 2]) continue;
                ++letters;
                const Engine::Vec2 p{x + 0.5f - Engine::Renderer::CanvasWidth / 2.0f,
                                     Engine::Renderer::CanvasHeight / 2.0f - y - 0.5f};
                const bool onFace = p.x > face.x + edge && p.x < face.x + face.width - edge && p.y > face.y + edge &&
                                    p.y < face.y + face.height - edge;
                outside += !onFace || badgeAndGap.Contains(p) || icon.Contains(p);
            }
        EXPECT_GT(letters, 0) << "the name is drawn";
        EXPECT_EQ(outside, 0) << "letter pixels off the face or over the icon or badge";
    }
    app.Close();
}
