#pragma once
#include <filesystem>
#include <string>

#include "foundation/save/GameData.h"

// Keeps the player record in memory and in its save file (MS-NRBF). Saves
// replace the file atomically and keep the previous good save as
// "<file>.bak". A save file that cannot be read is moved aside under a new
// name (never overwritten or deleted), logged, and the record comes from the
// backup when that reads, else starts fresh.
class StorageManager {
public:
    ::GameData GameData;

    // The save file in the data folder, named by the game preset's
    // GAMEDATA_FILENAME; PURGE_GAME_DATA also comes from the preset.
    StorageManager();
    // A given save file and purge switch.
    StorageManager(std::filesystem::path saveFile, bool purgeGameData);

    // Prepares GameData at start-up: purges when asked, loads the save, or
    // starts a fresh record and saves it at once.
    void Load();

    // False when there is no save file (or it and its backup are unreadable);
    // else GameData is set from the file (or its backup) and the answer is true.
    bool LoadData();

    // Stamps TimeStamp with the current UTC time and writes the whole record.
    // A failure is logged and answered false; the previous save stays whole.
    bool SaveData();

    // Deletes the save file and its backup if they exist.
    void DeleteData();

    const std::filesystem::path& SaveFilePath() const { return saveFile; }
    std::filesystem::path BackupFilePath() const;

    // The data folder followed by the preset's file name (or the default name
    // when the preset's is not a plain file name).
    static std::filesystem::path DefaultSaveFilePath();

    // The current UTC time in the save's text form, "2026-12-23T08:00:00Z".
    static std::string UtcNowText();

private:
    bool ReadRecord(const std::filesystem::path& path, ::GameData& record, std::string& error) const;
    bool KeepAside(const std::filesystem::path& path, const std::string& reason);
    bool RestoreFromBackup();
    bool RefreshBackup();

    std::filesystem::path saveFile;
    bool purgeGameData = false;
    // True once the file on disk is known to read back (loaded or written by us).
    bool saveFileKnownGood = false;
    // Set when a damaged file could not be kept aside: saving would overwrite it.
    bool savingBlocked = false;
};
