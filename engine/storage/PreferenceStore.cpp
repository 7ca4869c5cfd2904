/*
 * Keeps string preferences in a SQLite table, with a memory cache in front. Get answers from the
 * cache when it can; other calls go through EnsureOpen, which reopens a closed store at most about
 * once a second, and then run a prepared statement. Errors pass to HandleFailure, which tells real
 * damage from passing trouble: a damaged file is moved aside and a new store begun, otherwise the
 * file stays and the failure is logged at a limited rate. Close ends each use of a connection, and
 * must come before the file is renamed.
 */
#include "engine/storage/PreferenceStore.h"

#include <sqlite3.h>

#include <chrono>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/files/RegularFile.h"

namespace Engine {

namespace {

// WAL with synchronous=NORMAL: a commit appends its frames to the WAL file
// with write() before sqlite3_step returns, so the value is in the kernel's
// hands and survives the process being killed at any moment. Only a power cut
// or kernel crash could drop the last commits (never corrupting the file);
// FULL would fsync every commit for that, at a cost of milliseconds per Set.
constexpr const char* openPragmas =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;";

// An existing table keeps its rows. WITHOUT ROWID stores each row in the primary-key tree itself,
// so a lookup by key needs one search rather than two.
constexpr const char* createTable =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value TEXT NOT NULL) WITHOUT ROWID;";

constexpr const char* selectSql = "SELECT value FROM preferences WHERE key = ?1;";
// Inserts or overwrites in a single statement; "excluded" is SQLite's name for the row that could
// not be inserted.
constexpr const char* upsertSql =
    "INSERT INTO preferences (key, value) VALUES (?1, ?2)"
    " ON CONFLICT(key) DO UPDATE SET value = excluded.value;";
constexpr const char* deleteSql = "DELETE FROM preferences WHERE key = ?1;";
constexpr const char* deleteAllSql = "DELETE FROM preferences;";

// A name beside `path` that no file uses yet, for keeping a damaged store.
std::filesystem::path DamagedName(const std::filesystem::path& path) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    // The first try has no counter. If ".damaged-1000" exists, the next is ".damaged-1000-1", then
    // ".damaged-1000-2", so a second damaged store within the same second does not replace the
    // first.
    for (int attempt = 0;; ++attempt) {
        auto candidate = path;
        candidate += ".damaged-" + std::to_string(stamp) +
                     (attempt ? "-" + std::to_string(attempt) : std::string());
        std::error_code error;
        if (!std::filesystem::exists(candidate, error)) return candidate;
    }
}

// Moves the store file and its journal files aside; false when it cannot.
bool MoveAside(const std::filesystem::path& path, std::filesystem::path& movedTo) {
    movedTo = DamagedName(path);
    std::error_code error;
    std::filesystem::rename(path, movedTo, error);
    if (error) return false;
    // The -wal file can hold commits that are not yet in the main file. SQLite finds it by name,
    // so it takes the same new stem as the kept store. A failure here is ignored, because the main
    // file has already moved.
    for (const char* journal : {"-wal", "-shm"}) {
        auto journalPath = path;
        journalPath += journal;
        auto journalTarget = movedTo;
        journalTarget += journal;
        std::error_code ignored;
        if (std::filesystem::exists(journalPath, ignored))
            std::filesystem::rename(journalPath, journalTarget, ignored);
    }
    return true;
}

// Wall-clock seconds, for spacing reopen attempts and failure reports.
double WallSeconds() {
    // Taken from the steady clock, so changing the system time does not disturb the intervals. The
    // values have meaning just as differences within one run.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Only these mean the file itself is damaged; a full disk, a read-only
// folder or a busy lock are not, and the file is then left as it is.
bool IsDamage(int code) {
    // Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267
    // & 0xff gives 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace

PreferenceStore& PreferenceStore::Shared() {
    // Created on first use and not deleted, so the store can still be used while other static
    // objects are being destroyed at exit.
    static PreferenceStore* shared = new PreferenceStore();
    return *shared;
}

std::filesystem::path PreferenceStore::DefaultPath() { return DataFolder::Path() / FileName; }

PreferenceStore::~PreferenceStore() { Close(); }

bool PreferenceStore::Open(const std::filesystem::path& path) {
    Close();
    // Remembered even if opening fails, so EnsureOpen later retries this path and not the default
    // one.
    wantedPath = path;
    lastOpenAttempt = WallSeconds();
    std::error_code folderError;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), folderError);
    std::string error;
    bool damaged = false;
    // A folder (or device) where the store belongs is damage too: kept aside like a damaged file.
    if (RegularFile::IsPresentButNotRegular(path)) {
        error = "it is not a file";
        damaged = true;
    } else if (OpenDatabase(path, error, damaged)) {
        return true;
    }
    // SQLite may hand back a connection even when opening fails, and some statements may already
    // be prepared. Closing frees them and lets go of the file before it is renamed.
    Close();

    std::error_code existsError;
    // Without damage the file stays in place, since a full disk or a lock may clear up and a later
    // attempt can still read the stored values.
    if (!damaged || !std::filesystem::exists(path, existsError)) {
        ReportFailure("Preference store " + path.string() + " cannot be opened: " + error);
        return false;
    }
    std::filesystem::path movedTo;
    if (!MoveAside(path, movedTo)) {
        Log::Error("Preference store " + path.string() + " is unreadable (" + error +
                   ") and cannot be moved aside; preferences are not available");
        return false;
    }
    Log::Error("Preference store " + path.string() + " is unreadable (" + error + "); kept as " +
               movedTo.string() + " and started afresh");
    std::string retryError;
    // The path is now free, so SQLite creates an empty store. This is tried once; a second failure
    // is reported and not moved aside again.
    if (OpenDatabase(path, retryError, damaged)) return true;
    Close();
    ReportFailure("Preference store " + path.string() + " cannot be created: " + retryError);
    return false;
}

// Leaves cleanup to the caller: on false, the connection and any prepared statements may still be
// set, and Open closes them. openPath is filled in just on success.
bool PreferenceStore::OpenDatabase(const std::filesystem::path& path, std::string& error, bool& damaged) {
    damaged = false;
    // NOMUTEX turns off SQLite's own locking of the connection, so two threads must not use this
    // store at the same time.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &database, flags, nullptr) != SQLITE_OK) {
        error = database ? sqlite3_errmsg(database) : "out of memory";
        damaged = database && IsDamage(sqlite3_extended_errcode(database));
        return false;
    }
    // Waits up to 2000 milliseconds for another connection's lock before a statement fails as
    // busy.
    sqlite3_busy_timeout(database, 2000);
    if (!Execute(openPragmas, error)) {
        damaged = IsDamage(sqlite3_extended_errcode(database));
        return false;
    }
    // A damaged page would otherwise fail every later read or write.
    std::string verdict;
    // A sound file yields the single row "ok"; otherwise each row describes a problem. The
    // callback keeps the first row for the message and returns 0 so that the check runs on.
    const int checked = sqlite3_exec(
        database, "PRAGMA quick_check;",
        [](void* out, int columns, char** values, char**) {
            auto& text = *static_cast<std::string*>(out);
            if (columns > 0 && values[0] && text.empty()) text = values[0];
            return 0;
        },
        &verdict, nullptr);
    if (checked != SQLITE_OK || verdict != "ok") {
        error = checked != SQLITE_OK ? LastError() : "quick check: " + verdict;
        // If the check itself could not run, the error code decides; if it ran and found problems,
        // the file counts as damaged.
        damaged = checked != SQLITE_OK ? IsDamage(sqlite3_extended_errcode(database)) : true;
        return false;
    }
    if (!Execute(createTable, error)) {
        damaged = IsDamage(sqlite3_extended_errcode(database));
        return false;
    }
    // A failure here leaves damaged false, so the file is not moved aside.
    if (!Prepare(selectSql, selectStatement, error) || !Prepare(upsertSql, upsertStatement, error) ||
        !Prepare(deleteSql, deleteStatement, error) ||
        !Prepare(deleteAllSql, deleteAllStatement, error))
        return false;
    openPath = path;
    return true;
}

bool PreferenceStore::Execute(const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(database, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : LastError();
    // The message is allocated by SQLite and must be freed by it, after the copy into error;
    // passing null does nothing.
    sqlite3_free(message);
    return false;
}

bool PreferenceStore::Prepare(const char* sql, sqlite3_stmt*& statement, std::string& error) {
    // PERSISTENT tells SQLite that the statement will be kept and reused for a long time; -1 means
    // the SQL is read up to its terminating zero.
    if (sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) ==
        SQLITE_OK)
        return true;
    error = LastError();
    return false;
}

// Nulling each pointer makes a repeated call harmless, since finalizing a null statement does
// nothing.
void PreferenceStore::FinalizeStatements() {
    for (sqlite3_stmt** statement :
         {&selectStatement, &upsertStatement, &deleteStatement, &deleteAllStatement}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
}

// May be called on a store that is already closed. The cache goes too, because its values belong
// to the file being left; wantedPath stays for a later reopen.
void PreferenceStore::Close() {
    FinalizeStatements();
    if (database) sqlite3_close_v2(database);
    database = nullptr;
    openPath.clear();
    cache.clear();
}

std::string PreferenceStore::LastError() const {
    return database ? sqlite3_errmsg(database) : "store not open";
}

bool PreferenceStore::EnsureOpen() {
    if (database) return true;
    // Keeps a failing disk from being tried on each call: after an attempt at 10.0, a call at 10.4
    // gives up at once and one at 11.0 tries again.
    if (WallSeconds() - lastOpenAttempt < 1.0) return false;
    if (Open(wantedPath.empty() ? DefaultPath() : wantedPath)) return true;
    ReportFailure("Preferences are not kept: no preference store could be opened");
    return false;
}

void PreferenceStore::ReportFailure(const std::string& message) {
    const double now = WallSeconds();
    // If a report is logged at second 100, failures at 110 and 120 are just counted, and one at
    // 165 is logged with "2 more failures" added.
    if (now - lastFailureReport < 60.0) {
        ++failuresHeldBack;
        return;
    }
    std::string line = message;
    if (failuresHeldBack > 0)
        line += " (" + std::to_string(failuresHeldBack) + " more failures of the store in the last minute)";
    Log::Error(line);
    lastFailureReport = now;
    failuresHeldBack = 0;
}

// Callers must have reset their statement and copied the error text first, because the damage path
// closes the connection and finalizes the statements.
void PreferenceStore::HandleFailure(int code, const std::string& message) {
    if (!IsDamage(code)) {
        ReportFailure(message);
        return;
    }
    // Damage found while in use: keep the file aside once and start afresh.
    const auto path = openPath;
    Log::Error(message + "; the store is damaged");
    Close();
    wantedPath = path;
    std::filesystem::path movedTo;
    if (!MoveAside(path, movedTo)) {
        Log::Error("Preference store " + path.string() + " cannot be moved aside; preferences are not available");
        // No Open ran on this path, so the time is set here to hold back EnsureOpen's next
        // attempt.
        lastOpenAttempt = WallSeconds();
        return;
    }
    Log::Error("Preference store " + path.string() + " kept as " + movedTo.string() + " and started afresh");
    Open(path);
}

bool PreferenceStore::Has(const std::string& key) { return Get(key).has_value(); }

std::optional<std::string> PreferenceStore::Get(const std::string& key) {
    // An entry may hold nullopt, meaning the key is known to be absent, so repeated questions
    // about a missing key do not reach the database.
    if (auto known = cache.find(key); known != cache.end()) return known->second;
    if (!EnsureOpen()) return std::nullopt;
    // SQLITE_STATIC makes SQLite use the key's bytes without copying them. That holds because key
    // outlives the step and the binding is cleared before returning.
    sqlite3_bind_text(selectStatement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    std::optional<std::string> value;
    int result = sqlite3_step(selectStatement);
    if (result == SQLITE_ROW) {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(selectStatement, 0));
        // The length comes from SQLite, so a value containing a zero byte is not cut short.
        value.emplace(text ? text : "", sqlite3_column_bytes(selectStatement, 0));
    }
    bool failed = result != SQLITE_ROW && result != SQLITE_DONE;
    // Code and message are taken before the reset and before HandleFailure, which may close the
    // connection they come from.
    const int code = failed ? sqlite3_extended_errcode(database) : SQLITE_OK;
    const std::string message = failed ? "Preference \"" + key + "\" cannot be read: " + LastError() : "";
    sqlite3_reset(selectStatement);
    sqlite3_clear_bindings(selectStatement);
    // A failed read is not cached, so it cannot be mistaken later for an absent key.
    if (failed) HandleFailure(code, message);
    else cache[key] = value;
    return value;
}

// Expects its parameters to be bound already. It clears them on success and failure alike, so the
// statement can be reused and holds no pointer to the caller's strings. A write that meets damage
// returns false even when a new store was opened; it is not repeated there.
bool PreferenceStore::RunWrite(sqlite3_stmt* statement, const std::string& what) {
    int result = sqlite3_step(statement);
    bool ok = result == SQLITE_DONE;
    const int code = ok ? SQLITE_OK : sqlite3_extended_errcode(database);
    const std::string message = ok ? "" : "Preference store: " + what + " failed: " + LastError();
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (!ok) HandleFailure(code, message);
    return ok;
}

bool PreferenceStore::Set(const std::string& key, const std::string& value) {
    if (!EnsureOpen()) return false;
    sqlite3_bind_text(upsertStatement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsertStatement, 2, value.data(), static_cast<int>(value.size()),
                      SQLITE_STATIC);
    if (!RunWrite(upsertStatement, "writing \"" + key + "\"")) {
        // Drops the old value, so the next Get asks the database what is really stored.
        cache.erase(key);
        return false;
    }
    cache[key] = value;
    return true;
}

bool PreferenceStore::Delete(const std::string& key) {
    if (!EnsureOpen()) return false;
    sqlite3_bind_text(deleteStatement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (!RunWrite(deleteStatement, "deleting \"" + key + "\"")) {
        cache.erase(key);
        return false;
    }
    // Remembers the absence. Deleting a key that did not exist also ends here, as SQLite treats it
    // as success.
    cache[key] = std::nullopt;
    return true;
}

bool PreferenceStore::DeleteAll() {
    if (!EnsureOpen()) return false;
    bool ok = RunWrite(deleteAllStatement, "deleting every key");
    // Cleared even after a failure, so later reads come from the database and not from memory.
    cache.clear();
    return ok;
}

}  // namespace Engine
