#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/PreferenceStore.h"
#include "shell/audio/AudioDevice.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/Sound.h"
#include "shell/audio/SoundClipLoader.h"

// Checks on the shape of the built-in clips as the game's mixer decodes and
// plays them: the ones a listener hears as a fault (a music loop that jumps
// when it starts over, a fanfare that stops instead of dying away).

namespace {

// The left channel of a built-in clip, decoded by the mixer to its own
// format (16-bit, two channels).
std::vector<int16_t> LeftChannel(const std::string& name) {
    const auto chunk = SoundClipLoader::Load("Sounds/" + name);
    if (!chunk) return {};
    const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
    const std::size_t frames = chunk->alen / (sizeof(int16_t) * AudioDevice::Channels);
    std::vector<int16_t> left(frames);
    for (std::size_t i = 0; i < frames; ++i) left[i] = samples[i * AudioDevice::Channels];
    return left;
}

// The step between neighbouring samples that only one step in a thousand
// of `samples[begin, end)` exceeds: how large the signal's own big steps are.
int LargeInnerStep(const std::vector<int16_t>& samples, std::size_t begin, std::size_t end) {
    std::vector<int> steps;
    for (std::size_t i = begin + 1; i < end; ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
    std::sort(steps.begin(), steps.end());
    return steps[steps.size() * 999 / 1000];
}

// The level of the quietest 5 ms of `samples[begin, end)` (mean square).
double QuietestStretch(const std::vector<int16_t>& samples, std::size_t begin, std::size_t end) {
    const std::size_t stretch = AudioDevice::Frequency / 200;
    double quietest = INFINITY;
    for (std::size_t at = begin; at + stretch <= end; at += stretch) {
        double sum = 0.0;
        for (std::size_t i = at; i < at + stretch; ++i) sum += double(samples[i]) * samples[i];
        quietest = std::min(quietest, sum / stretch);
    }
    return quietest;
}

// Everything the mixer sends to the device, gathered on its audio thread.
class MixCapture {
public:
    static void Start(std::size_t frames) {
        buffer.assign(frames * AudioDevice::Channels, 0);
        filled = 0;
        Mix_SetPostMix(&Gather, nullptr);
    }
    static bool WaitUntilFull(std::chrono::seconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (filled.load() < buffer.size()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        Mix_SetPostMix(nullptr, nullptr);
        return true;
    }
    static std::vector<int16_t> Channel(int channel) {
        std::vector<int16_t> result;
        for (std::size_t i = channel; i < buffer.size(); i += AudioDevice::Channels) result.push_back(buffer[i]);
        return result;
    }

private:
    static void Gather(void*, Uint8* stream, int length) {
        const std::size_t at = filled.load();
        // Silence before the music starts is not kept: on a loaded machine
        // the mixer may run far ahead of the thread that starts the music.
        const auto* samples = reinterpret_cast<const int16_t*>(stream);
        if (at == 0 && std::all_of(samples, samples + length / sizeof(int16_t), [](int16_t v) { return v == 0; }))
            return;
        const std::size_t count = std::min(buffer.size() - at, length / sizeof(int16_t));
        std::copy_n(reinterpret_cast<const int16_t*>(stream), count, buffer.begin() + at);
        filled = at + count;
    }
    static inline std::vector<int16_t> buffer;
    static inline std::atomic<std::size_t> filled{0};
};

// Plays the background music through the game's audio manager on SDL's
// disk driver (which runs as fast as it can when told to wait 0 ms) for one
// loop and a little more, and compares the second time round with the
// first. Returns what is wrong, or nothing.
std::string MusicLoopFault() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    const auto folder = std::filesystem::temp_directory_path() / ("quorvix_music_loop_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    if (!Engine::PreferenceStore::Shared().Open(folder / "preferences.sqlite3")) return "no preference store";
    AudioManager manager(AudioManager::LoadSounds());
    const std::size_t loop = LeftChannel("BG_Sound").size();
    if (loop == 0) return "the music could not be decoded";
    const std::size_t overlap = AudioDevice::Frequency / 10;
    // Room for silence in the first buffer the music plays in.
    MixCapture::Start(loop + overlap + 8192);
    manager.PlayMusic(AudioManager::Names::BG_Sound, true);
    const bool played = MixCapture::WaitUntilFull(std::chrono::seconds(30));
    Engine::PreferenceStore::Shared().Close();
    std::filesystem::remove_all(folder);
    if (!played) return "the mixer did not play the music";
    for (int channel = 0; channel < AudioDevice::Channels; ++channel) {
        const std::vector<int16_t> heard = MixCapture::Channel(channel);
        const auto first = std::find_if(heard.begin(), heard.end(), [](int16_t v) { return v != 0; });
        const std::size_t start = first - heard.begin();
        if (start + loop + overlap > heard.size()) return "the music did not start";
        for (std::size_t i = 0; i < overlap; ++i)
            if (std::abs(heard[start + loop + i] - heard[start + i]) > 2)
                return "the second time round differs from the first " + std::to_string(i) + " samples in";
        const std::size_t near = overlap / 2;
        if (QuietestStretch(heard, start + loop - near, start + loop + near) <
            QuietestStretch(heard, start + overlap, start + loop - overlap))
            return "the music goes quieter where the loop starts over than anywhere else in it";
        const int seam = std::abs(heard[start + loop] - heard[start + loop - 1]);
        const int large = LargeInnerStep(heard, start, start + loop);
        if (seam > large)
            return "the step where the loop starts over (" + std::to_string(seam) +
                   ") is larger than the music's own large steps (" + std::to_string(large) + ")";
    }
    return {};
}

// The music started with a fade, through the game's audio manager on the
// disk driver: its level over its first 0.1-0.4 s, against the clip itself,
// must be well under the level it plays at once risen (MusicVolume).
// Returns what is wrong, or nothing.
std::string MusicFadeInFault() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    const auto folder = std::filesystem::temp_directory_path() / ("quorvix_music_fade_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    if (!Engine::PreferenceStore::Shared().Open(folder / "preferences.sqlite3")) return "no preference store";
    AudioManager manager(AudioManager::LoadSounds());
    const std::vector<int16_t> clip = LeftChannel("BG_Sound");
    if (clip.empty()) return "the music could not be decoded";
    MixCapture::Start(AudioDevice::Frequency / 2 + 8192);
    manager.PlayMusic(AudioManager::Names::BG_Sound, true, AudioManager::MusicFadeInMs);
    const bool played = MixCapture::WaitUntilFull(std::chrono::seconds(30));
    Engine::PreferenceStore::Shared().Close();
    std::filesystem::remove_all(folder);
    if (!played) return "the mixer did not play the music";
    const std::vector<int16_t> heard = MixCapture::Channel(0);
    const auto first = std::find_if(heard.begin(), heard.end(), [](int16_t v) { return v != 0; });
    const std::size_t start = first - heard.begin();
    const std::size_t from = AudioDevice::Frequency / 10, to = AudioDevice::Frequency * 4 / 10;
    if (start + to > heard.size()) return "the music did not start";
    double heardEnergy = 0, clipEnergy = 0;
    for (std::size_t i = from; i < to; ++i) {
        heardEnergy += double(heard[start + i]) * heard[start + i];
        clipEnergy += double(clip[i]) * clip[i];
    }
    if (clipEnergy <= 0) return "the music's opening is silent";
    const double ratio = std::sqrt(heardEnergy / clipEnergy);
    const double risen = AudioManager::MusicVolume / double(MIX_MAX_VOLUME);
    if (ratio > risen / 2)
        return "the music's opening plays at " + std::to_string(ratio) + " of the clip, the risen level is " +
               std::to_string(risen);
    return {};
}

}  // namespace

// The loop starts over with no gap and no jump: the samples after the
// restart are the samples of the first time round, no 5 ms around the loop
// point is quieter than the quietest 5 ms inside the music, and the step
// across the loop point is no larger than the steps inside the music. Runs
// in a fresh process: the audio device opens only once per run, here on the
// disk driver.
TEST(SoundClipsDeathTest, MusicStartsOverWithoutAGapOrAJump) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string fault = MusicLoopFault();
            std::cerr << (fault.empty() ? "seamless" : fault) << std::endl;
            std::exit(fault.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "seamless");
}

// The level-complete fanfare rings out: over its last 1.4 s its level, in
// 50 ms windows, never falls by more than 15 dB from one window to the
// next while still audible (above -60 dB under its peak), and it ends in
// silence. A tail cut off while ringing falls by far more.
TEST(SoundClipsTest, LevelCompleteRingsOutToSilence) {
    ASSERT_TRUE(AudioDevice::Open());
    const std::vector<int16_t> clip = LeftChannel("Level_Complete");
    ASSERT_GT(clip.size(), static_cast<std::size_t>(2 * AudioDevice::Frequency));
    const double peak = std::abs(*std::max_element(clip.begin(), clip.end(),
                                                   [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); }));
    const std::size_t window = AudioDevice::Frequency / 20;
    auto levelAt = [&](std::size_t begin) {
        double sum = 0.0;
        for (std::size_t i = begin; i < begin + window; ++i) sum += double(clip[i]) * clip[i];
        return 10.0 * std::log10(std::max(sum / window, 1e-12) / (peak * peak));
    };
    const std::size_t hop = AudioDevice::Frequency / 100;
    double steepestFall = 0.0;
    std::size_t steepestAt = 0;
    for (std::size_t at = clip.size() - AudioDevice::Frequency * 14 / 10; at + 2 * window <= clip.size(); at += hop) {
        const double now = levelAt(at);
        if (now < -60.0 || now - levelAt(at + window) <= steepestFall) continue;
        steepestFall = now - levelAt(at + window);
        steepestAt = at;
    }
    EXPECT_LE(steepestFall, 15.0) << "the level falls by " << steepestFall << " dB after sample " << steepestAt;
    EXPECT_LT(levelAt(clip.size() - window), -80.0);
}

// Started with its fade (as the game starts it and as switching it back on
// does), the music rises from silence instead of bursting in at full level.
TEST(SoundClipsDeathTest, MusicRisesFromSilenceWhenItStarts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string fault = MusicFadeInFault();
            std::cerr << (fault.empty() ? "rises" : fault) << std::endl;
            std::exit(fault.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "rises");
}
