/*
 * Keeps the player record on disk so that one damaged file does not cost the player their
 * progress. Load is the start-up path: LoadData tries the save, then the backup, and when neither
 * yields a record a fresh one is written at once. SaveData turns the file on disk into the backup
 * before replacing it, but only when that file is known to read back. Two flags link these paths:
 * saveFileKnownGood spares a re-read before a save, and savingBlocked stops writes after an
 * unreadable file could not be moved away.
 */
#include "foundation/save/StorageManager.h"

#include <unistd.h>

#include <system_error>

#include "engine/core/IsoTime.h"
#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/files/RegularFile.h"
#include "engine/storage/AtomicFile.h"
#include "engine/time/Clock.h"
#include "foundation/presets/GamePreset.h"
#include "foundation/save/GameDataFile.h"

namespace {

// Only a regular file of a sane size is read (a folder or device is damage).
bool ReadFile(const std::filesystem::path& path, std::string& bytes, std::string& error) {
    return GameDataFile::ReadBytes(path, bytes, error);
}

// Anything at all at `path`, a folder or a broken link included.
bool Exists(const std::filesystem::path& path) { return Engine::RegularFile::IsPresent(path); }

// A preset file name is used only when it names a file inside the data
// folder: no folder parts, not "." or "..".
bool IsPlainFileName(const std::string& name) {
    // The explicit length 3 keeps the NUL in the searched set; without it the string would end
    // after the backslash. So "a/b" is refused while "save.dat" passes.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

}  // namespace

StorageManager::StorageManager()
    : StorageManager(DefaultSaveFilePath(), GamePreset::Instance().PURGE_GAME_DATA) {}

StorageManager::StorageManager(std::filesystem::path saveFile, bool purgeGameData)
    : saveFile(std::move(saveFile)), purgeGameData(purgeGameData) {}

std::filesystem::path StorageManager::DefaultSaveFilePath() {
    std::string name = GamePreset::Instance().GAMEDATA_FILENAME;
    if (!IsPlainFileName(name)) {
        Engine::Log::Error("Save file name \"" + name + "\" is not a plain file name; using " +
                           GamePreset::DefaultSaveFileName);
        name = GamePreset::DefaultSaveFileName;
    }
    return Engine::DataFolder::Path() / name;
}

std::filesystem::path StorageManager::BackupFilePath() const {
    auto backup = saveFile;
    // Appends to the whole name, so "save.dat" gives "save.dat.bak"; the / operator would make a
    // path below the save file instead.
    backup += ".bak";
    return backup;
}

std::string StorageManager::UtcNowText() {
    return Engine::IsoTime::Format(Engine::Clock::Instance().UtcNow());
}

void StorageManager::Load() {
    if (purgeGameData) DeleteData();
    if (!LoadData()) {
        // Inside this class the plain name means the member, so the type needs the leading colons.
        GameData = ::GameData();
        SaveData();
    }
}

bool StorageManager::ReadRecord(const std::filesystem::path& path, ::GameData& record,
                                std::string& error) const {
    std::string bytes;
    return ReadFile(path, bytes, error) && GameDataFile::Decode(bytes, record, error);
}

bool StorageManager::LoadData() {
    if (!Exists(saveFile)) {
        // A save lost while its backup survived: the backup is the player's progress.
        if (!Exists(BackupFilePath())) return false;
        Engine::Log::Error("Save file " + saveFile.string() + " is missing; restoring the backup");
        return RestoreFromBackup();
    }
    std::string error;
    ::GameData record;
    // Decoding goes into a local record, so a read that fails partway leaves GameData untouched.
    if (ReadRecord(saveFile, record, error)) {
        GameData = std::move(record);
        saveFileKnownGood = true;
        return true;
    }
    if (!KeepAside(saveFile, error)) return false;
    return RestoreFromBackup();
}

// Moves an unreadable file aside; when it cannot be kept, saving is blocked
// for this run so the file is not overwritten.
bool StorageManager::KeepAside(const std::filesystem::path& path, const std::string& reason) {
    std::string error;
    auto keptAs = Engine::RegularFile::KeepAside(path, error);
    if (keptAs.empty()) {
        Engine::Log::Error("Save file " + path.string() + " cannot be read (" + reason +
                           ") and cannot be kept aside (" + error +
                           "); progress of this run will not be saved");
        // Nothing in this class clears the flag again. A backup that cannot be kept aside sets it
        // too, since the next save would replace that backup.
        savingBlocked = true;
        return false;
    }
    Engine::Log::Error("Save file " + path.string() + " cannot be read (" + reason + "); kept as " +
                       keptAs.string());
    saveFileKnownGood = false;
    return true;
}

bool StorageManager::RestoreFromBackup() {
    auto backup = BackupFilePath();
    if (!Exists(backup)) {
        Engine::Log::Error("No backup save; the player starts afresh");
        return false;
    }
    std::string error;
    std::string bytes;
    ::GameData record;
    // The raw bytes are kept rather than calling ReadRecord, because the same bytes are written
    // back as the save file below.
    if (!ReadFile(backup, bytes, error) || !GameDataFile::Decode(bytes, record, error)) {
        KeepAside(backup, error);
        Engine::Log::Error("The backup save cannot be read either; the player starts afresh");
        return false;
    }
    GameData = std::move(record);
    // A failed write back still counts as a restore: the record is in memory, and the next
    // SaveData tries the file again.
    if (Engine::AtomicFile::Write(saveFile, bytes, error)) {
        saveFileKnownGood = true;
    } else {
        Engine::Log::Error("Restored save cannot be written back: " + error);
    }
    Engine::Log::Error("The player record was restored from the backup " + backup.string());
    return true;
}

// Points the backup at the current save before it is replaced. A hard link
// shares the file without copying it; where links are not possible the
// bytes are copied. The backup is only ever replaced atomically.
bool StorageManager::RefreshBackup() {
    auto backup = BackupFilePath();
    // A rename cannot put a file in place of a folder, so whatever is not a regular file is moved
    // away first.
    if (Engine::RegularFile::IsPresentButNotRegular(backup)) {
        std::string error;
        const auto keptAs = Engine::RegularFile::KeepAside(backup, error);
        if (keptAs.empty())
            Engine::Log::Error("Backup save " + backup.string() + " is not a file and cannot be kept aside: " + error);
        else
            Engine::Log::Error("Backup save " + backup.string() + " is not a file; kept as " + keptAs.string());
    }
    // Linking fails when the new name already exists, so a temporary left by an earlier run is
    // removed before the link is made.
    auto linkPath = Engine::AtomicFile::TemporaryPath(backup);
    ::unlink(linkPath.c_str());
    // Both names now share one file, so the backup keeps the old content only because saves
    // replace the save file instead of writing into it.
    if (::link(saveFile.c_str(), linkPath.c_str()) == 0) {
        if (::rename(linkPath.c_str(), backup.c_str()) == 0) return true;
        ::unlink(linkPath.c_str());
    }
    std::string bytes, error;
    if (ReadFile(saveFile, bytes, error) && Engine::AtomicFile::Write(backup, bytes, error))
        return true;
    Engine::Log::Error("Backup save " + backup.string() + " cannot be made: " + error);
    return false;
}

bool StorageManager::SaveData() {
    GameData.TimeStamp = UtcNowText();
    if (savingBlocked) {
        Engine::Log::Error("Player record not saved: the unreadable save file " +
                           saveFile.string() + " could not be kept aside");
        return false;
    }
    if (Exists(saveFile)) {
        std::string error;
        ::GameData onDisk;
        // Without a prior load or save the file is unproven, so it is read once here; the decoded
        // record is dropped and only the verdict is used. An unreadable file must not become the
        // backup, as it would push out a good one.
        if (!saveFileKnownGood) saveFileKnownGood = ReadRecord(saveFile, onDisk, error);
        if (saveFileKnownGood) RefreshBackup();
        else if (!KeepAside(saveFile, error)) return false;
    }
    std::string error;
    if (!Engine::AtomicFile::Write(saveFile, GameDataFile::Encode(GameData), error)) {
        Engine::Log::Error("Player record not saved: " + error);
        return false;
    }
    saveFileKnownGood = true;
    return true;
}

void StorageManager::DeleteData() {
    for (const auto& path : {saveFile, BackupFilePath()}) {
        std::error_code error;
        // With an error code passed in, a missing file is no error, and a failure on the save file
        // does not stop the backup's removal.
        std::filesystem::remove(path, error);
        if (error) Engine::Log::Error("Cannot delete " + path.string() + ": " + error.message());
    }
    saveFileKnownGood = false;
}
