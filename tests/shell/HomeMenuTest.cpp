#include <gtest/gtest.h>

#include <chrono>

#include "engine/input/InputDispatcher.h"
#include "engine/scene/Image.h"
#include "foundation/prefs/NativeData.h"
#include "shell/GameManager.h"
#include "shell/MenuDialog.h"
#include "shell/NoNetworkDialog.h"
#include "shell/audio/AudioManager.h"
#include "shell/scenes/HomeScene.h"
#include "tests/support/GameHarness.h"

namespace {
class HomeMenuTest : public ::testing::Test {
protected:
    GameHarness game;
    MenuDialog* menu = nullptr;
    AudioManager& audio = AudioManager::Instance();

    void SetUp() override {
        game.StartUp();
        ASSERT_TRUE(game.RunUntil([&] { return game.CurrentScene() == "HomeScene"; }));
        menu = game.Game().MenuDialog;
        menu->Show();
        game.Run(1.1);
    }
    bool Pref(PrefKeys key) { return NativeData::Instance().GetKey<bool>(key, true); }
};
}  // namespace

// The sound row flips the effects switch: on again it clicks, off it is
// silent; the tick follows the switch.
TEST_F(HomeMenuTest, SoundRowSwitchesEffects) {
    ASSERT_TRUE(menu->SoundTick->ActiveSelf());
    audio.Stop(AudioManager::Names::Button_Click1);
    menu->OnSoundClick();
    EXPECT_FALSE(Pref(PrefKeys::PLAY_SOUND));
    EXPECT_FALSE(menu->SoundTick->ActiveSelf());
    EXPECT_FALSE(audio.IsPlaying(AudioManager::Names::Button_Click1));
    menu->OnSoundClick();
    EXPECT_TRUE(Pref(PrefKeys::PLAY_SOUND));
    EXPECT_TRUE(menu->SoundTick->ActiveSelf());
    EXPECT_TRUE(audio.IsPlaying(AudioManager::Names::Button_Click1));
}

// The music row pauses the background music, and on again starts it.
TEST_F(HomeMenuTest, MusicRowPausesAndRestartsTheMusic) {
    ASSERT_TRUE(audio.IsPlaying(AudioManager::Names::BG_Sound));
    menu->OnMusicClick();
    EXPECT_FALSE(Pref(PrefKeys::PLAY_MUSIC));
    EXPECT_FALSE(menu->MusicTick->ActiveSelf());
    EXPECT_TRUE(audio.IsPaused(AudioManager::Names::BG_Sound));
    EXPECT_TRUE(audio.IsPlaying(AudioManager::Names::Button_Click2));
    menu->OnMusicClick();
    EXPECT_TRUE(Pref(PrefKeys::PLAY_MUSIC));
    EXPECT_TRUE(audio.IsPlaying(AudioManager::Names::BG_Sound));
    EXPECT_TRUE(audio.IsPlaying(AudioManager::Names::Button_Click1));
}

// The menu's home row closes the menu and, from another scene, goes home.
TEST_F(HomeMenuTest, HomeRowClosesTheMenuAndGoesHome) {
    menu->Hide();
    game.Run(0.2);
    game.Game().ShowLevelSelect(nullptr);
    game.Run(0.3);
    menu->Show();
    game.Run(1.1);
    menu->OnHomeClick();
    game.Run(0.4);
    EXPECT_FALSE(menu->ActiveSelf());
    EXPECT_EQ(game.CurrentScene(), "HomeScene");
}

// A dialog closed right after it opened ends switched off.
TEST_F(HomeMenuTest, HideRightAfterShowEndsSwitchedOff) {
    auto* dialog = game.Game().NoNetworkDialog;
    dialog->ShowAnim();
    dialog->HideAnim();
    game.Run(1.2);
    EXPECT_FALSE(dialog->ActiveSelf());
    EXPECT_NEAR(dialog->Overlay->color.a, 0.0f, 1e-3);
}

// The event countdown is days, hours and minutes left.
TEST(HomeScene, EventCountdownText) {
    using namespace std::chrono;
    EXPECT_EQ(HomeScene::FormatTimeLeft(days(1) + hours(2) + minutes(3) + seconds(40)), "1D 2H 3M");
    EXPECT_EQ(HomeScene::FormatTimeLeft(minutes(59)), "0D 0H 59M");
    EXPECT_EQ(HomeScene::FormatTimeLeft(-minutes(5)), "0D 0H 0M");
}

// A tap on the dimmed screen beside the panel closes a dialog that has a
// close control; a tap on the panel itself does not.
TEST_F(HomeMenuTest, TapOutsideTheDialogClosesIt) {
    auto& input = Engine::InputDispatcher::Instance();
    const auto tapAt = [&](Engine::Vec2 at) {
        input.PointerDown(at);
        input.PointerUp(at);
        game.Run(0.4);
    };
    tapAt(menu->Content->CanvasCenter());
    EXPECT_TRUE(menu->ActiveSelf()) << "a tap on the panel keeps it open";
    const Engine::Vec2 below{0, menu->Content->CanvasCenter().y - menu->Content->Size().y / 2 - 60};
    tapAt(below);
    EXPECT_FALSE(menu->ActiveSelf()) << "a tap beside the panel closes it";
}
