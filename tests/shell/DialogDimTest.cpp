#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Image.h"
#include "offers/CustomBaseDialog.h"
#include "play/CategoryResetDialog.h"
#include "play/CategorySelectScene.h"
#include "shell/GameManager.h"
#include "shell/NoNetworkDialog.h"
#include "shell/SceneManager.h"
#include "shell/Style.h"
#include "tests/support/GameHarness.h"

namespace {
// Spots of the home screen, top-left origin: a flat part of the top bar
// between the menu button and the coin pill, and the background in the
// bottom-left corner, clear of every dialog's panel and shadow.
constexpr int TopBarX = 200, TopBarY = 60;
constexpr int SceneX = 30, SceneY = 1800;

struct Pixels {
    std::vector<uint8_t> bytes;
    uint32_t At(int x, int y) const {
        const uint8_t* p = &bytes[(static_cast<size_t>(y) * Engine::Renderer::CanvasWidth + x) * 4];
        return (p[0] << 16) | (p[1] << 8) | p[2];
    }
};

Pixels DrawWhole() {
    auto& app = Engine::App::Instance();
    app.Draw();
    app.GetRenderer().Invalidate();
    app.GetRenderer().EndFrame();
    return {app.GetRenderer().CanvasPixels()};
}

// `under` seen through the dialog dim.
uint32_t Dimmed(uint32_t under) {
    const Engine::Color dim = Style::DialogDim;
    const float channels[3] = {dim.r, dim.g, dim.b};
    uint32_t out = 0;
    for (int c = 0; c < 3; ++c) {
        const float base = static_cast<float>((under >> (16 - 8 * c)) & 0xFF);
        const float mixed = base * (1 - dim.a) + channels[c] * 255.0f * dim.a;
        out |= static_cast<uint32_t>(mixed + 0.5f) << (16 - 8 * c);
    }
    return out;
}

bool Near(uint32_t a, uint32_t b) {
    for (int shift : {16, 8, 0})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 3) return false;
    return true;
}

struct DialogCase {
    std::string name;
    std::function<Engine::Node*(GameManager&)> find;
    std::function<void(Engine::Node&)> open, close;
};
}  // namespace

// Every kind of dialog dims the screen the same way, the top bar included:
// one from the dialog layer, a remote-configured one and one built inside a
// scene (drawn above the top bar while open, back in its scene once closed).
TEST(DialogDim, EveryDialogDimsSceneAndTopBarAlike) {
    const std::vector<DialogCase> cases = {
        {"no-network dialog", [](GameManager& g) -> Engine::Node* { return g.NoNetworkDialog; },
         [](Engine::Node& d) { static_cast<NoNetworkDialog&>(d).ShowAnim(); },
         [](Engine::Node& d) { static_cast<NoNetworkDialog&>(d).HideAnim(); }},
        {"remote dialog frame",
         [](GameManager&) -> Engine::Node* { return Engine::App::Instance().Root()->Find("Dialogs/ModulerCustomDialog"); },
         [](Engine::Node& d) { static_cast<CustomBaseDialog&>(d).Show(); },
         [](Engine::Node& d) { static_cast<CustomBaseDialog&>(d).Hide(); }},
        {"category reset dialog of its scene",
         [](GameManager& g) -> Engine::Node* { return g.SceneManager->CategorySelectScene->CategoryResetDialog; },
         [](Engine::Node& d) { static_cast<CategoryResetDialog&>(d).ShowAnim(); },
         [](Engine::Node& d) { static_cast<CategoryResetDialog&>(d).HideAnim(); }},
    };
    GameHarness game;
    game.StartUp();
    ASSERT_TRUE(game.RunUntil([&] { return game.CurrentScene() == "HomeScene"; }));
    game.Run(1.5);
    const Pixels before = DrawWhole();
    const uint32_t topBar = before.At(TopBarX, TopBarY), scene = before.At(SceneX, SceneY);
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Node* found = c.find(game.Game());
        ASSERT_NE(found, nullptr);
        Engine::Node& dialog = *found;
        Engine::Node* builtIn = dialog.Parent();
        c.open(dialog);
        game.Run(1.1);
        const Pixels open = DrawWhole();
        EXPECT_TRUE(Near(open.At(TopBarX, TopBarY), Dimmed(topBar)))
            << std::hex << open.At(TopBarX, TopBarY) << " over the top bar, expected " << Dimmed(topBar);
        EXPECT_TRUE(Near(open.At(SceneX, SceneY), Dimmed(scene)))
            << std::hex << open.At(SceneX, SceneY) << " over the scene, expected " << Dimmed(scene);
        c.close(dialog);
        game.Run(0.3);
        EXPECT_FALSE(dialog.ActiveSelf());
        EXPECT_EQ(dialog.Parent(), builtIn) << "a dialog built in a scene goes back there once closed";
        EXPECT_EQ(DrawWhole().At(SceneX, SceneY), scene);
    }
}
