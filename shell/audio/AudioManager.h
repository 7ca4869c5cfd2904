#pragma once
#include <array>
#include <map>
#include <string_view>
#include <vector>

struct Sound;

// Plays every sound of the game by name: short effects and the looping
// background music. Each name has its own mixer channel, so different sounds
// overlap freely while playing a name again restarts it. The player's two
// switches (effects, music) are read from the preference store at every call.
class AudioManager {
public:
    // Every sound of the game, in declaration order. Each one's clip is the
    // built-in resource "Sounds/" + its name.
    enum class Names {
        Answers_Appear,
        Correct_Answer_Selected,
        Incorrcet_Answer_Selected,
        Half_50_50_Hint_Used,
        Reroll_Hint_Used,
        Solve_Hint_Used,
        Chest_Opened,
        Timer_Tick,
        Timer_Tock,
        Time_Up,
        Reroll_Categories,
        Button_Click,
        Dialog_Appear,
        Dialog_Disappear,
        BG_Sound,
        Button_Click1,
        Button_Click2,
        Coin_Spent,
        Gem_Spent,
        Select_Category,
        Star_Earn,
        Fail_Progress,
        Done_Progress,
        Level_Complete,
        Wheel_Start,
        Wheel_Loop,
        More_Star_Earned,
        Play_Game,
        Badge_Earned,
        Hard_Mode_On,
        Hard_Mode_Off,
        Badge_Scroll,
        Chest_Rotation,
        Left_Right_Button_Appear,
        Pass_Category_Unlocked,
        General_Button_Click,
    };
    static constexpr std::size_t NameCount = 36;

    // The music's channel volume: half of full.
    static constexpr int MusicVolume = 64;
    // How long the music takes to rise to MusicVolume when it starts or is
    // switched back on, so it never bursts in from its first bar.
    static constexpr int MusicFadeInMs = 1200;

    // Every member of Names, in declaration order.
    static const std::array<Names, NameCount>& AllNames();
    // The member as written in code ("Button_Click"): also its clip's name.
    static std::string_view NameText(Names name);

    // The registered manager: the one created last. When that one is gone,
    // the game's own manager over the built-in clips (created on the first
    // such request and kept for the whole run).
    static AudioManager& Instance();

    // Opens the audio device and the mixer once (see AudioDevice).
    static bool Initialize();

    // The game's list of sounds: one entry per name, in order, each with its
    // clip loaded from the built-in resources. A clip that is missing or
    // damaged is logged and its entry left without a clip.
    static std::vector<Sound> LoadSounds();

    // Creation: registers this manager as Instance, gives every entry of
    // `sounds` its own new mixer channel and fills the name map.
    explicit AudioManager(std::vector<Sound> sounds);
    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // With effects on: sets the channel's looping and starts the clip from
    // its beginning (restarting it when it was playing). Else nothing.
    void Play(Names name, bool loop);
    // With music on and the channel not already playing: sets looping, sets
    // the channel to MusicVolume and starts the clip, rising from silence
    // over `fadeInMs` when that is above 0. Else nothing.
    void PlayMusic(Names name, bool loop, int fadeInMs = 0);
    // Pause or stop the channel, whatever the switches say.
    void Pause(Names name);
    void Stop(Names name);

    // Whether the name's channel is sounding (started, not paused, not over).
    bool IsPlaying(Names name) const;
    // Whether the name's channel holds a paused clip.
    bool IsPaused(Names name) const;
    // The name's mixer channel, or -1 when it has no entry.
    int ChannelOf(Names name) const;

    // The entries this manager was created with, their channels assigned.
    const std::vector<Sound> Sounds;

    // Whether a name streams from its file (the long music loop) rather than
    // playing a clip decoded up front; it plays on the mixer's music stream.
    static bool IsStreamed(Names name);

private:
    static std::vector<Sound> AssignChannels(std::vector<Sound> sounds);
    const Sound* Find(Names name) const;
    void Start(const Sound& sound, bool loop, int fadeInMs = 0);

    std::map<Names, const Sound*> _soundDictionary;
};
