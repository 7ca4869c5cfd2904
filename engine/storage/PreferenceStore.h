#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// The engine's persistent key-value store: text values by text key in one
// SQLite file (WAL journal). A value whose Set has returned survives the
// process being killed at any moment. Reads are served from a cache that every
// write goes through, so repeated reads cost no database round trip.
class PreferenceStore {
public:
    // The file name of the game's store inside the data folder.
    static constexpr const char* FileName = "preferences.sqlite3";

    // The process-wide store the game uses. The app opens it on the data
    // folder at start; when used before that it opens DefaultPath() itself.
    static PreferenceStore& Shared();

    // DataFolder::Path() / FileName.
    static std::filesystem::path DefaultPath();

    PreferenceStore() = default;
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Opens (creating when absent) the store file at `path`, closing any file
    // open before. A damaged file (not a database, or failing SQLite's quick
    // check) is moved aside under a new name once, logged, and a fresh store
    // is created in its place. A failure that is not damage (a full disk, a
    // folder that cannot be written) keeps the file as it is. Returns false,
    // logging why, when no store could be opened; later reads and writes then
    // try to open it again, at most once a second.
    bool Open(const std::filesystem::path& path);
    void Close();
    bool IsOpen() const { return database != nullptr; }
    const std::filesystem::path& Path() const { return openPath; }

    bool Has(const std::string& key);
    // The value under `key`, or nothing when absent.
    std::optional<std::string> Get(const std::string& key);
    // Stores `value` under `key`; durable when it returns true. A failure is
    // logged and answered false.
    bool Set(const std::string& key, const std::string& value);
    bool Delete(const std::string& key);
    // Removes every key of the store.
    bool DeleteAll();

private:
    bool EnsureOpen();
    // Opens and checks the file; `damaged` tells whether a failure came from
    // damage to the file (rather than from space or permissions).
    bool OpenDatabase(const std::filesystem::path& path, std::string& error, bool& damaged);
    // After a read or write failed with `code`: a damaged store is kept
    // aside and replaced by a fresh one; anything else is only reported.
    void HandleFailure(int code, const std::string& message);
    // Logs a failure, at most once a minute, counting the ones held back.
    void ReportFailure(const std::string& message);
    bool Prepare(const char* sql, sqlite3_stmt*& statement, std::string& error);
    bool Execute(const char* sql, std::string& error);
    bool RunWrite(sqlite3_stmt* statement, const std::string& what);
    std::string LastError() const;
    void FinalizeStatements();

    sqlite3* database = nullptr;
    sqlite3_stmt* selectStatement = nullptr;
    sqlite3_stmt* upsertStatement = nullptr;
    sqlite3_stmt* deleteStatement = nullptr;
    sqlite3_stmt* deleteAllStatement = nullptr;
    std::filesystem::path openPath;
    // The file Open was last asked for; reopened from there after a failure.
    std::filesystem::path wantedPath;
    double lastOpenAttempt = -1e9;
    double lastFailureReport = -1e9;
    int failuresHeldBack = 0;
    // Known values by key; an empty optional records a key known to be absent.
    std::unordered_map<std::string, std::optional<std::string>> cache;
};

}  // namespace Engine
