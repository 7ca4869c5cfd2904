/*
 * Drives the audio manager against SDL's real mixer and checks what plays, restarts, pauses or
 * stays silent. The fixture opens the device and decodes the clips up front, then builds each
 * test's manager from them with both switches cleared and the mixer's finish callbacks hooked.
 * Those callbacks feed one locked map of ending counts. IsPlaying alone cannot tell an undisturbed
 * clip from a restarted one, so the tests read it together with Endings. Some tests build further
 * managers from damaged or partial clip lists, and the device fallback is checked in a process of
 * its own.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/files/Resources.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/prefs/NativeData.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/Sound.h"

using Names = AudioManager::Names;
using ::testing::HasSubstr;

namespace {

// Counts, per mixer channel, how often a clip ended there: halted, run out,
// or cut off because the channel was started again. A restart shows up as
// one ending while the channel goes on playing. The streamed music counts
// under MusicStream.
class ChannelEndings {
public:
    // Mixer channels are numbered from 0, so a negative key cannot collide with a real channel in
    // the map.
    static constexpr int MusicStream = -100;
    static void Install() {
        std::lock_guard<std::mutex> lock(mutex);
        // Counts left by the previous test are dropped before the hooks go in, so each test starts
        // from zero.
        counts.clear();
        Mix_ChannelFinished(&Record);
        Mix_HookMusicFinished(&RecordMusic);
    }
    static void Remove() {
        Mix_ChannelFinished(nullptr);
        Mix_HookMusicFinished(nullptr);
    }
    static int Count(int channel) {
        std::lock_guard<std::mutex> lock(mutex);
        const auto found = counts.find(channel);
        // A channel where nothing has ended has no entry and reads as 0.
        return found == counts.end() ? 0 : found->second;
    }

private:
    // Called by the mixer, possibly on its audio thread.
    static void Record(int channel) {
        std::lock_guard<std::mutex> lock(mutex);
        // A channel's first ending creates its entry at 0 and raises it to 1.
        ++counts[channel];
    }
    // The music hook passes no channel number, so the fixed key stands in for it.
    static void RecordMusic() { Record(MusicStream); }
    static inline std::mutex mutex;
    static inline std::map<int, int> counts;
};

}  // namespace

// A manager over the real built-in clips on SDL's dummy driver, with a
// preference store of its own in a temporary folder. Clips are decoded once
// for the suite; each test gets a fresh manager with fresh channels. Every
// clip started here loops, so nothing ends by itself during a test.
class AudioManagerTest : public ::testing::Test {
protected:
    // AudioSwitchTest inherits these suite hooks, so they run once for each of the two suites, and
    // Initialize has to succeed on a repeated call as well.
    static void SetUpTestSuite() {
        // The process id keeps test processes running at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("quorvix_audio_test_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(AudioManager::Initialize());
        // The device has to be open by now, because the mixer converts clips to the device's
        // format as it decodes them.
        builtInSounds = new std::vector<Sound>(AudioManager::LoadSounds());
    }

    static void TearDownTestSuite() {
        delete builtInSounds;
        builtInSounds = nullptr;
        // The store's database file lies in the folder, so it is closed before the folder is
        // removed.
        Engine::PreferenceStore::Shared().Close();
        std::filesystem::remove_all(folder);
    }

    void SetUp() override {
        ASSERT_TRUE(Engine::PreferenceStore::Shared().Open(folder / "preferences.sqlite3"));
        // The preference file outlives a single test, so a switch set by an earlier one would
        // carry over. With both keys absent, effects and music count as on.
        NativeData::Instance().DeleteKey(PrefKeys::PLAY_SOUND);
        NativeData::Instance().DeleteKey(PrefKeys::PLAY_MUSIC);
        manager = std::make_unique<AudioManager>(*builtInSounds);
        // Hooked after the manager is built, so endings caused by its construction are not
        // counted.
        ChannelEndings::Install();
    }

    void TearDown() override {
        // The manager goes while the hooks are still in place; endings this causes land in the map
        // and are cleared by the next Install.
        manager.reset();
        ChannelEndings::Remove();
    }

    static void SetSwitches(bool effects, bool music) {
        NativeData::Instance().SetKey(PrefKeys::PLAY_SOUND, effects);
        NativeData::Instance().SetKey(PrefKeys::PLAY_MUSIC, music);
    }

    // Picks the key under which a name's endings are counted: its own channel for a decoded clip,
    // the shared music key for a streamed one.
    int Endings(Names name) const {
        return ChannelEndings::Count(AudioManager::IsStreamed(name) ? ChannelEndings::MusicStream
                                                                    : manager->ChannelOf(name));
    }

    static inline std::filesystem::path folder;
    // Owned by the suite hooks: created in SetUpTestSuite, deleted in TearDownTestSuite.
    static inline std::vector<Sound>* builtInSounds = nullptr;
    std::unique_ptr<AudioManager> manager;
};

TEST_F(AudioManagerTest, EveryNameHasItsOwnLoadedClipAndChannel) {
    ASSERT_EQ(manager->Sounds.size(), AudioManager::NameCount);
    std::set<int> channels;
    for (std::size_t i = 0; i < AudioManager::NameCount; ++i) {
        const Sound& sound = manager->Sounds[i];
        const std::string name(AudioManager::NameText(AudioManager::AllNames()[i]));
        EXPECT_EQ(sound.Name, AudioManager::AllNames()[i]) << name;
        if (AudioManager::IsStreamed(sound.Name)) {
            EXPECT_NE(sound.Stream, nullptr) << name << " has no stream";
        } else {
            // Stops the test here on a null clip, since the next check dereferences it.
            ASSERT_NE(sound.Clip, nullptr) << name << " has no clip";
            EXPECT_GT(sound.Clip->alen, 0u) << name;
        }
        channels.insert(sound.Source);
    }
    // The set drops duplicates, so its size reaches NameCount only if all the channels differ,
    // streamed names included.
    EXPECT_EQ(channels.size(), AudioManager::NameCount) << "two names share a channel";
}

TEST_F(AudioManagerTest, DifferentNamesPlayTogether) {
    manager->Play(Names::Timer_Tick, true);
    manager->Play(Names::Wheel_Loop, true);
    manager->PlayMusic(Names::BG_Sound, true);
    EXPECT_TRUE(manager->IsPlaying(Names::Timer_Tick));
    EXPECT_TRUE(manager->IsPlaying(Names::Wheel_Loop));
    EXPECT_TRUE(manager->IsPlaying(Names::BG_Sound));
    // No ending on this channel shows that the later starts did not take it over.
    EXPECT_EQ(Endings(Names::Timer_Tick), 0);
}

// The two switches silence effects and music separately.
struct SwitchCase {
    const char* label;
    bool effects;
    bool music;
};

// Found by googletest through argument-dependent lookup, so a failing case prints its label
// instead of raw bytes.
void PrintTo(const SwitchCase& switchCase, std::ostream* out) { *out << switchCase.label; }

class AudioSwitchTest : public AudioManagerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(AudioSwitchTest, EachSwitchSilencesOnlyItsOwnKind) {
    SetSwitches(GetParam().effects, GetParam().music);
    manager->Play(Names::Button_Click, true);
    manager->PlayMusic(Names::BG_Sound, true);
    EXPECT_EQ(manager->IsPlaying(Names::Button_Click), GetParam().effects);
    EXPECT_EQ(manager->IsPlaying(Names::BG_Sound), GetParam().music);
    if (GetParam().music) {
        // A volume of -1 only queries the music volume and leaves it unchanged.
        EXPECT_EQ(Mix_VolumeMusic(-1), AudioManager::MusicVolume);
    }
}

INSTANTIATE_TEST_SUITE_P(Switches, AudioSwitchTest,
                         ::testing::Values(SwitchCase{"BothOn", true, true}, SwitchCase{"EffectsOff", false, true},
                                           SwitchCase{"MusicOff", true, false}, SwitchCase{"BothOff", false, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(AudioManagerTest, SwitchesOffStillLetPauseAndStopAct) {
    manager->Play(Names::Wheel_Loop, true);
    manager->Play(Names::Timer_Tock, true);
    manager->PlayMusic(Names::BG_Sound, true);
    // The switches change after the sounds have started, which separates their effect on a new
    // Play from their effect on a running loop.
    SetSwitches(false, false);
    // A looping sound keeps going after its switch is turned off...
    EXPECT_TRUE(manager->IsPlaying(Names::Wheel_Loop));
    // ...until it is paused or stopped.
    manager->Pause(Names::Wheel_Loop);
    manager->Stop(Names::Timer_Tock);
    manager->Pause(Names::BG_Sound);
    EXPECT_TRUE(manager->IsPaused(Names::Wheel_Loop));
    EXPECT_FALSE(manager->IsPlaying(Names::Wheel_Loop));
    // Mix_Playing still counts a paused channel as playing, so 0 here means the clip was really
    // halted, not just paused.
    EXPECT_EQ(Mix_Playing(manager->ChannelOf(Names::Timer_Tock)), 0);
    EXPECT_EQ(Endings(Names::Timer_Tock), 1);
    EXPECT_TRUE(manager->IsPaused(Names::BG_Sound));
}

TEST_F(AudioManagerTest, PlayRestartsANameThatIsPlayingOrPaused) {
    manager->Play(Names::Timer_Tick, true);
    manager->Play(Names::Timer_Tock, true);
    ASSERT_EQ(Endings(Names::Timer_Tick), 0);
    manager->Play(Names::Timer_Tick, true);
    // The count traces the restarts: 0 after the first Play, 1 after playing over the running
    // clip. The pause adds none, and playing over the paused clip makes it 2.
    EXPECT_EQ(Endings(Names::Timer_Tick), 1);
    EXPECT_TRUE(manager->IsPlaying(Names::Timer_Tick));
    manager->Pause(Names::Timer_Tick);
    manager->Play(Names::Timer_Tick, true);
    EXPECT_EQ(Endings(Names::Timer_Tick), 2);
    EXPECT_TRUE(manager->IsPlaying(Names::Timer_Tick));
    EXPECT_EQ(Endings(Names::Timer_Tock), 0) << "another name's channel was disturbed";
}

TEST_F(AudioManagerTest, PlayMusicLeavesPlayingMusicAlone) {
    manager->PlayMusic(Names::BG_Sound, true);
    ASSERT_TRUE(manager->IsPlaying(Names::BG_Sound));
    manager->PlayMusic(Names::BG_Sound, true);
    // PlayMusic differs from Play here: asked for a name that is already playing, it does nothing,
    // so no ending is counted.
    EXPECT_EQ(Endings(Names::BG_Sound), 0) << "the music was restarted";
    EXPECT_TRUE(manager->IsPlaying(Names::BG_Sound));
}

// The menu's music switch: off pauses the music, on starts it again from
// its beginning, looping.
TEST_F(AudioManagerTest, PausedMusicStartsAgainFromItsBeginning) {
    manager->PlayMusic(Names::BG_Sound, true);
    manager->Pause(Names::BG_Sound);
    ASSERT_FALSE(manager->IsPlaying(Names::BG_Sound));
    manager->PlayMusic(Names::BG_Sound, true);
    // One ending means the paused stream was halted and started anew; a plain resume would have
    // left the count at 0.
    EXPECT_EQ(Endings(Names::BG_Sound), 1);
    EXPECT_TRUE(manager->IsPlaying(Names::BG_Sound));
    EXPECT_FALSE(manager->IsPaused(Names::BG_Sound));
}

TEST_F(AudioManagerTest, UnreadableSwitchIsReportedAndCountsAsOn) {
    // Stores text under a key that is read as a bool, so the read fails although the key exists.
    NativeData::Instance().SetKey(PrefKeys::PLAY_SOUND, std::string("loud"));
    testing::internal::CaptureStderr();
    manager->Play(Names::Button_Click, true);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("play_sound"));
    EXPECT_TRUE(manager->IsPlaying(Names::Button_Click));
}

TEST_F(AudioManagerTest, MissingAndDamagedClipsAreReportedAndStaySilent) {
    const auto root = folder / "resources";
    std::filesystem::create_directories(root / "Sounds");
    // The file has the Ogg signature but no valid content, which gives the decoding failure;
    // Coin_Spent gets no file at all, which gives the missing one.
    std::ofstream(root / "Sounds" / "Button_Click.ogg") << "OggS but not really a clip";
    Engine::Resources::SetRoot(root);
    testing::internal::CaptureStderr();
    std::vector<Sound> sounds = AudioManager::LoadSounds();
    const std::string log = testing::internal::GetCapturedStderr();
    // The root is reset before the assertions, so a failed one cannot leave later tests loading
    // from the damaged folder.
    Engine::Resources::SetRoot({});

    EXPECT_THAT(log, HasSubstr("\"Sounds/Button_Click\""));
    EXPECT_THAT(log, HasSubstr("could not be decoded"));
    EXPECT_THAT(log, HasSubstr("\"Sounds/Coin_Spent\" is missing"));
    // Failed clips keep their entries, so the list still has one for each name.
    ASSERT_EQ(sounds.size(), AudioManager::NameCount);
    AudioManager silent(sounds);
    silent.Play(Names::Button_Click, true);
    silent.PlayMusic(Names::BG_Sound, true);
    EXPECT_FALSE(silent.IsPlaying(Names::Button_Click));
    EXPECT_FALSE(silent.IsPlaying(Names::BG_Sound));
}

TEST_F(AudioManagerTest, NameWithoutAnEntryIsReportedAndCannotBePlayed) {
    std::vector<Sound> onlyClick;
    for (const Sound& sound : *builtInSounds)
        if (sound.Name == Names::Button_Click) onlyClick.push_back(sound);
    testing::internal::CaptureStderr();
    AudioManager partial(onlyClick);
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_THAT(log, HasSubstr("Coin_Spent has no entry"));
    EXPECT_THAT(log, ::testing::Not(HasSubstr("Sound Button_Click has no entry")));
    // Play, Stop and Pause on a name without an entry must all return without effect.
    partial.Play(Names::Coin_Spent, true);
    partial.Stop(Names::Coin_Spent);
    partial.Pause(Names::Coin_Spent);
    EXPECT_FALSE(partial.IsPlaying(Names::Coin_Spent));
    partial.Play(Names::Button_Click, true);
    // The one name that has an entry still plays, so the gaps do not disable the rest.
    EXPECT_TRUE(partial.IsPlaying(Names::Button_Click));
}

TEST_F(AudioManagerTest, InstanceIsTheManagerCreatedLast) {
    EXPECT_EQ(&AudioManager::Instance(), manager.get());
    // Built while the fixture's manager is still alive, so Instance has to switch to the newer of
    // two living managers.
    AudioManager later(*builtInSounds);
    EXPECT_EQ(&AudioManager::Instance(), &later);
}

// Without a usable audio device the mixer still opens, on SDL's dummy
// driver, so a headless run makes the same calls. Runs in a fresh process:
// the device opens only once per run.
TEST(AudioDeviceDeathTest, FallsBackToTheDummyDriverWithAWarning) {
    // The threadsafe style runs the test binary again for the child, which therefore starts with
    // no device open. The changed environment variable stays in that child too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
            const bool opened = AudioManager::Initialize();
            const char* driver = SDL_GetCurrentAudioDriver();
            std::exit(opened && driver && std::string(driver) == "dummy" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "warning: No audio device could be opened.*dummy driver");
}
