#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/files/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "tests/support/GameHarness.h"

namespace {
// Every "Textures/..." text written in the game's code.
std::set<std::string> PicturePathsInCode() {
    const std::regex literal("\"(Textures/[A-Za-z0-9_/]+)\"");
    std::set<std::string> paths;
    for (const char* folder : {"engine", "foundation", "shell", "content", "play", "economy", "rewards", "offers",
                               "services", "native", "app"}) {
        const auto root = std::filesystem::path(QUORVIX_SOURCE_DIR) / folder;
        if (!std::filesystem::exists(root)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (std::sregex_iterator it(source.begin(), source.end(), literal), end; it != end; ++it)
                paths.insert((*it)[1].str());
        }
    }
    return paths;
}

bool Decodes(const std::filesystem::path& file) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) return false;
    SDL_FreeSurface(surface);
    return true;
}
}  // namespace

// Each picture path in the code names a built-in picture that decodes; a
// path that ends in "/" is a folder of numbered pictures, which must hold
// pictures that decode.
TEST(PicturePaths, EveryPictureTheCodeNamesExistsAndDecodes) {
    Engine::Resources::SetRoot(QUORVIX_SOURCE_RESOURCES);
    const auto paths = PicturePathsInCode();
    ASSERT_FALSE(paths.empty());
    for (const auto& path : paths) {
        if (path == "Textures/UI/slices") continue;  // the nine-slice table, not a picture
        if (path.back() == '/') {
            const auto folder = Engine::Resources::Root() / path;
            ASSERT_TRUE(std::filesystem::is_directory(folder)) << path;
            int pictures = 0;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
                if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
                EXPECT_TRUE(Decodes(entry.path())) << entry.path();
                ++pictures;
            }
            EXPECT_GT(pictures, 0) << path;
            continue;
        }
        const auto file = Engine::Resources::Find(path);
        ASSERT_TRUE(file.has_value()) << "missing picture " << path;
        EXPECT_TRUE(Decodes(*file)) << path;
    }
    Engine::Resources::SetRoot({});
}

// Everything the running game asks the picture library for through the
// start-up and the home screen, built paths included, is there.
TEST(PicturePaths, EveryPictureTheStartedGameLoadsIsThere) {
    Engine::SpriteLibrary::Instance().Clear();
    GameHarness game;
    game.StartUp();
    ASSERT_TRUE(game.RunUntil([&] { return game.CurrentScene() == "HomeScene"; }));
    const auto& requested = Engine::SpriteLibrary::Instance().Requested();
    EXPECT_GT(requested.size(), 10u);
    for (const auto& path : requested) EXPECT_NE(Engine::SpriteLibrary::Instance().Get(path), nullptr) << path;
}
