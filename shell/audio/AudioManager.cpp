/*
 * Turns sound names into SDL_mixer calls. LoadSounds builds one entry per name, the constructor
 * gives each entry a channel and indexes the entries, and from then on a call goes from name
 * through Find to the entry and on to the mixer. An entry holding a stream plays on the mixer's
 * single music stream and the others on their own channels, so pausing, stopping and the state
 * queries split the same way. The player's switches are checked only on starting: turning one off
 * does not silence what already sounds, which takes Stop or Pause.
 */
#include "shell/audio/AudioManager.h"

#include <SDL_mixer.h>

#include <string>

#include "engine/core/Log.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/prefs/PrefConversionError.h"
#include "shell/audio/AudioDevice.h"
#include "shell/audio/Sound.h"
#include "shell/audio/SoundClipLoader.h"

namespace {
using Names = AudioManager::Names;

// Indexed by the value of Names, so the order must be the enum's: BG_Sound has the value 14 and
// stands fifteenth here. LoadSounds builds the resource path from the same text, so changing one
// makes it look for another clip.
constexpr std::array<std::string_view, AudioManager::NameCount> NameTexts = {
    "Answers_Appear", "Correct_Answer_Selected", "Incorrcet_Answer_Selected",
    "Half_50_50_Hint_Used", "Reroll_Hint_Used", "Solve_Hint_Used",
    "Chest_Opened", "Timer_Tick", "Timer_Tock",
    "Time_Up", "Reroll_Categories", "Button_Click",
    "Dialog_Appear", "Dialog_Disappear", "BG_Sound",
    "Button_Click1", "Button_Click2", "Coin_Spent",
    "Gem_Spent", "Select_Category", "Star_Earn",
    "Fail_Progress", "Done_Progress", "Level_Complete",
    "Wheel_Start", "Wheel_Loop", "More_Star_Earned",
    "Play_Game", "Badge_Earned", "Hard_Mode_On",
    "Hard_Mode_Off", "Badge_Scroll", "Chest_Rotation",
    "Left_Right_Button_Appear", "Pass_Category_Unlocked", "General_Button_Click",
};
// The last member has the value 35, and 35 + 1 = 36. A name inserted before it shifts that value
// and stops the build until NameCount is raised too.
static_assert(static_cast<std::size_t>(Names::General_Button_Click) + 1 == AudioManager::NameCount,
              "NameCount and NameTexts must list every member of Names");

// What Instance() hands out. It does not own the manager: the constructor sets it and the
// destructor clears it, so it does not outlive its target.
AudioManager* registeredManager = nullptr;
// The game's own manager, made by Instance() on demand and kept for the run.
AudioManager* gameManager = nullptr;

// A player switch, read now. Stored text that is not a flag is reported and
// read as the default (on), so a damaged preference never stops the game.
bool SwitchIsOn(PrefKeys key) {
    try {
        return NativeData::Instance().GetKey<bool>(key, true);
    } catch (const PrefConversionError& error) {
        Engine::Log::Error(std::string("Sound switch ") + std::string(PrefKeyBaseName(key)) +
                           " is unreadable (" + error.what() + "); treating it as on");
        return true;
    }
}
}  // namespace

const std::array<Names, AudioManager::NameCount>& AudioManager::AllNames() {
    static const std::array<Names, NameCount> names = [] {
        std::array<Names, NameCount> all{};
        for (std::size_t i = 0; i < NameCount; ++i) all[i] = static_cast<Names>(i);
        return all;
    }();
    return names;
}

std::string_view AudioManager::NameText(Names name) {
    const auto index = static_cast<std::size_t>(name);
    return index < NameCount ? NameTexts[index] : std::string_view("(unknown sound)");
}

AudioManager& AudioManager::Instance() {
    // Creating the game's manager registers it through the constructor, so the return below has a
    // target on either path. When a manager made later has been destroyed, the kept one is
    // registered again instead of loading the clips twice.
    if (!registeredManager) {
        if (gameManager)
            registeredManager = gameManager;
        else
            gameManager = new AudioManager(LoadSounds());
    }
    return *registeredManager;
}

bool AudioManager::Initialize() { return AudioDevice::Open(); }

std::vector<Sound> AudioManager::LoadSounds() {
    std::vector<Sound> sounds;
    const bool deviceOpen = Initialize();
    for (Names name : AllNames()) {
        Sound sound;
        sound.Name = name;
        const std::string path = "Sounds/" + std::string(NameText(name));
        // Without an open device the entry is still added, with neither clip nor stream, so every
        // name keeps its entry and starting it quietly does nothing.
        if (deviceOpen && IsStreamed(name)) sound.Stream = SoundClipLoader::LoadStream(path);
        else if (deviceOpen) sound.Clip = SoundClipLoader::Load(path);
        sounds.push_back(std::move(sound));
    }
    return sounds;
}

// The map points into Sounds, which works because that vector is const and the manager cannot be
// copied: the entries never move while the map exists.
AudioManager::AudioManager(std::vector<Sound> sounds) : Sounds(AssignChannels(std::move(sounds))) {
    registeredManager = this;
    for (const Sound& sound : Sounds) {
        if (!_soundDictionary.emplace(sound.Name, &sound).second)
            Engine::Log::Error("Sound " + std::string(NameText(sound.Name)) +
                               " is listed twice; the first entry is used");
    }
    for (Names name : AllNames()) {
        if (!_soundDictionary.count(name))
            Engine::Log::Error("Sound " + std::string(NameText(name)) + " has no entry; it cannot be played");
    }
}

// Adds one new mixer channel per entry, after the channels that already
// exist, so an earlier manager's channels are left alone.
std::vector<Sound> AudioManager::AssignChannels(std::vector<Sound> sounds) {
    // Needed here as well, since a manager may be built from a list that did not come from
    // LoadSounds.
    Initialize();
    // An argument of -1 only asks for the current count. With 8 channels present, 36 entries get
    // channels 8 to 43 and the count becomes 44.
    const int first = Mix_AllocateChannels(-1);
    Mix_AllocateChannels(first + static_cast<int>(sounds.size()));
    for (std::size_t i = 0; i < sounds.size(); ++i) sounds[i].Source = first + static_cast<int>(i);
    return sounds;
}

AudioManager::~AudioManager() {
    // An older manager going away must not unregister a newer one.
    if (registeredManager == this) registeredManager = nullptr;
    if (Sounds.empty()) return;
    for (const Sound& sound : Sounds) {
        // Silence comes before the entries release their clips, which happens once this body is
        // done.
        Mix_HaltChannel(sound.Source);
        if (sound.Stream) Mix_HaltMusic();
    }
    // Give the channels back when they are the last ones, as in tests that
    // create one manager after another.
    const int first = Sounds.front().Source;
    // With first = 8 and 36 entries, the count must still be 44. If a later manager has raised it
    // to 80, shrinking to 8 would take that manager's channels too, so nothing is given back.
    if (Mix_AllocateChannels(-1) == first + static_cast<int>(Sounds.size())) Mix_AllocateChannels(first);
}

const Sound* AudioManager::Find(Names name) const {
    const auto found = _soundDictionary.find(name);
    return found == _soundDictionary.end() ? nullptr : found->second;
}

int AudioManager::ChannelOf(Names name) const {
    const Sound* sound = Find(name);
    return sound ? sound->Source : -1;
}

// Decides how LoadSounds loads a name. Playback goes by whether the entry holds a Stream.
bool AudioManager::IsStreamed(Names name) { return name == Names::BG_Sound; }

void AudioManager::Start(const Sound& sound, bool loop, int fadeInMs) {
    if (sound.Stream) {
        Mix_HaltMusic();  // from the beginning, even when paused
        // The two mixer calls count differently: for music 1 means play once, while for a channel
        // below 0 means no repeats.
        const int loops = loop ? -1 : 1;
        const int started = fadeInMs > 0 ? Mix_FadeInMusic(sound.Stream.get(), loops, fadeInMs)
                                         : Mix_PlayMusic(sound.Stream.get(), loops);
        if (started < 0)
            Engine::Log::Error("Sound " + std::string(NameText(sound.Name)) + " could not start: " + Mix_GetError());
        return;
    }
    if (!sound.Clip) return;  // reported when the clip failed to load
    if (Mix_PlayChannel(sound.Source, sound.Clip.get(), loop ? -1 : 0) < 0)
        Engine::Log::Error("Sound " + std::string(NameText(sound.Name)) + " could not start: " + Mix_GetError());
}

void AudioManager::Play(Names name, bool loop) {
    if (!SwitchIsOn(PrefKeys::PLAY_SOUND)) return;
    if (const Sound* sound = Find(name)) Start(*sound, loop);
}

void AudioManager::PlayMusic(Names name, bool loop, int fadeInMs) {
    if (!SwitchIsOn(PrefKeys::PLAY_MUSIC)) return;
    const Sound* sound = Find(name);
    // Asking again for music that already sounds leaves it running. Paused music does not count as
    // playing, so it starts over from the beginning.
    if (!sound || IsPlaying(name)) return;
    // Set before starting, because the fade rises to the volume in force.
    if (sound->Stream) Mix_VolumeMusic(MusicVolume);
    else Mix_Volume(sound->Source, MusicVolume);
    Start(*sound, loop, fadeInMs);
}

void AudioManager::Pause(Names name) {
    const Sound* sound = Find(name);
    if (sound && sound->Stream) Mix_PauseMusic();
    else if (sound) Mix_Pause(sound->Source);
}

// Goes through Find rather than ChannelOf: for a missing name that gives -1, which the mixer takes
// as every channel.
void AudioManager::Stop(Names name) {
    const Sound* sound = Find(name);
    if (sound && sound->Stream) Mix_HaltMusic();
    else if (sound) Mix_HaltChannel(sound->Source);
}

bool AudioManager::IsPlaying(Names name) const {
    const Sound* sound = Find(name);
    // The mixer reports paused music, and a paused channel, as still playing, so the pause has to
    // be asked for separately.
    if (sound && sound->Stream) return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
    return sound && Mix_Playing(sound->Source) != 0 && Mix_Paused(sound->Source) == 0;
}

bool AudioManager::IsPaused(Names name) const {
    const Sound* sound = Find(name);
    if (sound && sound->Stream) return Mix_PlayingMusic() != 0 && Mix_PausedMusic() != 0;
    return sound && Mix_Playing(sound->Source) != 0 && Mix_Paused(sound->Source) != 0;
}
