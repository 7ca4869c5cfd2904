#pragma once
#include <string>

// The game's build-time switches and the save-file name, read from the preset
// data file ("Data/Presets/game_preset", its "GamePreset" object) so a
// designer changes them without a rebuild. The first preset created becomes
// the registered Instance and sets Debug::Active from DISPLAY_LOG.
class GamePreset {
public:
    // The save file name used when the preset file gives none or an unsafe one.
    static constexpr const char* DefaultSaveFileName = "gamedata.dat";

    bool DEBUG = false;
    bool PURGE_GAME_DATA = false;
    bool DISPLAY_LOG = true;
    std::string GAMEDATA_FILENAME = DefaultSaveFileName;
    // The frame rate the app loop aims for (the app passes it to the frame
    // loop when it opens the window), and whether Start() keeps the screen
    // from dimming or sleeping.
    int TargetFrameRate = 60;
    bool NeverSleep = true;

    // The registered preset; on first request it is created from the preset
    // data file (built-in values when the file is missing or damaged).
    static GamePreset& Instance();

    // Registers `preset` as the Instance unless one is registered already,
    // then sets Debug::Active to its DISPLAY_LOG. Returns the registered one.
    static GamePreset& Create(const GamePreset& preset);

    // The preset of the built-in data file, without registering it.
    static GamePreset FromResources();

    // Starts the preset: applies the no-sleep setting to the open window.
    void Start() const;

    bool operator==(const GamePreset&) const = default;

private:
    static GamePreset* registered;
};
