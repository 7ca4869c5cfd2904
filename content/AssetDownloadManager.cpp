/*
 * Keeps the category list, category content and icons on the device up to date. Load runs at
 * start-up: it installs what the application carries, reads the local list, compares it with the
 * server's, fetches changed archives and writes the merged list back. Archive downloads all go
 * through DLZip and RunArchiveDownload, one at a time, because they share one temporary file,
 * Progress and state_. A generation number tells a suspended routine that it has been replaced or
 * cancelled. A deadline bounds the network work during start-up; outside it, an archive is retried
 * until it succeeds or is cancelled.
 */
#include "content/AssetDownloadManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "content/CategoryListReader.h"
#include "content/CategoryListWriter.h"
#include "content/ContentEndpoints.h"
#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/files/RegularFile.h"
#include "engine/files/Resources.h"
#include "engine/files/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Text.h"
#include "engine/storage/AtomicFile.h"
#include "engine/system/Reachability.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "engine/task/WaitFrames.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/task/WaitUntil.h"
#include "engine/zip/ZipExtractionJob.h"
#include "engine/zip/ZipExtractor.h"
#include "foundation/log/Debug.h"
#include "foundation/session/Constants.h"
#include "play/LevelManager.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/scenes/PreloadScene.h"

namespace fs = std::filesystem;

// Set by the first manager created and cleared when that one is destroyed.
AssetDownloadManager* AssetDownloadManager::Instance = nullptr;

namespace {

// Request limits: the list is small and must not hold the start-up long;
// archives may be large, so only a stall (no byte for a while) ends them.
constexpr double ListConnectSeconds = 5;
constexpr double ListTotalSeconds = 10;
constexpr uint64_t ListMaxBytes = 8u << 20;
// The local list is written by us from at most CategoryListMaxEntries server entries.
constexpr uint64_t LocalListMaxBytes = 16u << 20;
constexpr double ArchiveConnectSeconds = 10;
constexpr double ArchiveStallSeconds = 15;

// Wall-clock seconds: network budgets and retry pauses follow real time.
double Now() {
    // The steady clock does not jump when the device's time is changed. Its start is arbitrary, so
    // only differences between two readings mean anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Awaitable: resumes once `seconds` of wall-clock time have passed.
Engine::WaitUntil WaitWallSeconds(double seconds) {
    // The end is fixed at the call, so slow frames do not lengthen the wait by more than the last
    // one.
    const double end = Now() + seconds;
    return Engine::WaitUntil([end] { return Now() >= end; });
}

// The share of Progress the download itself takes; unpacking fills the rest up to 0.99.
constexpr float DownloadShare = 0.9f;

bool Exists(const fs::path& path) {
    // With an error code nothing is thrown, and a path that cannot be examined counts as absent.
    std::error_code ec;
    return fs::exists(path, ec);
}

void RemoveFile(const fs::path& path) {
    // A file that is already gone is no error, so callers need not check first.
    std::error_code ignored;
    fs::remove(path, ignored);
}

// A folder (or device) where one of our files belongs is kept aside, so the
// file can be written again; the player can still look at what was there.
void KeepAsideWhenNotAFile(const fs::path& path) {
    if (!Engine::RegularFile::IsPresentButNotRegular(path)) return;
    std::string error;
    const auto keptAs = Engine::RegularFile::KeepAside(path, error);
    if (keptAs.empty())
        Engine::Log::Error(path.string() + " is not a file and cannot be kept aside: " + error);
    else
        Engine::Log::Error(path.string() + " is not a file; kept as " + keptAs.string());
}

}  // namespace

const std::vector<std::string>& AssetDownloadManager::DefaultCategoryKeys() {
    // Each key names both a built-in archive and the folder it fills under categories, so the
    // spelling must match both.
    static const std::vector<std::string> keys = {
        "animals", "around_the_world", "disney", "food_and_drinks", "movies",           "music",
        "sports",  "the_90s",          "brands", "bad_clues_movies", "musicals", "all_things_green"};
    return keys;
}

AssetDownloadManager::AssetDownloadManager() {
    if (!Instance) Instance = this;
}

AssetDownloadManager::~AssetDownloadManager() {
    // A running download uses this object's fields, so it is stopped before they are destroyed.
    CancelDownload();
    if (Instance == this) Instance = nullptr;
}

std::string AssetDownloadManager::LocalListPath() { return (Engine::DataFolder::Path() / "category_list.json").string(); }

std::string AssetDownloadManager::DownloadFilePath() { return (Engine::DataFolder::Path() / "temp.zip").string(); }

// The pointer leads into _localCategories: reading the list again or adding categories can leave
// it dangling, so it should not be kept across those.
const CategoryData* AssetDownloadManager::CategoryByIndex(int index) const {
    const auto found = localByIndex_.find(index);
    return found == localByIndex_.end() ? nullptr : &_localCategories[found->second];
}

const CategoryData* AssetDownloadManager::CategoryByName(const std::string& name) const {
    const auto found = localByName_.find(name);
    return found == localByName_.end() ? nullptr : &_localCategories[found->second];
}

// Must run after each change to the entries or their order. Positions are stored instead of
// pointers, so they survive a reallocation of the vector. On a duplicate index or name, emplace
// keeps the first entry.
void AssetDownloadManager::IndexLocalCategories() {
    localByIndex_.clear();
    localByName_.clear();
    localByIndex_.reserve(_localCategories.size());
    localByName_.reserve(_localCategories.size());
    for (size_t at = 0; at < _localCategories.size(); ++at) {
        localByIndex_.emplace(_localCategories[at].Index, at);
        localByName_.emplace(_localCategories[at].Name, at);
    }
}

uint64_t AssetDownloadManager::ArchiveMaxUnpackBytes() {
    const long long bytes =
        Engine::Settings::Instance().Integer("ArchiveMaxUnpackBytes", (long long)DefaultArchiveMaxUnpackBytes);
    // Zero or a negative setting falls back to the default, so the limit cannot be switched off
    // that way.
    return bytes > 0 ? uint64_t(bytes) : DefaultArchiveMaxUnpackBytes;
}

void AssetDownloadManager::ShowProgress(const std::string& text) {
    if (_progressInfo) _progressInfo->SetText(text);
}

// Forced offline is tested before loopback and so wins over it. A loopback host needs no network
// and passes even when the device has none.
bool AssetDownloadManager::CanReach(const char* hostSetting) {
    const std::string host = Engine::Settings::Instance().Text(hostSetting);
    if (host.empty() || !ContentEndpoints::BaseUrl(host)) return false;
    if (Engine::Reachability::ForcedOffline()) return false;
    return Engine::Reachability::HasNetwork() || ContentEndpoints::IsLoopback(host);
}

// No value means no deadline applies, which callers must keep apart from 0, a budget that is
// spent. An overrun is clamped to 0.
std::optional<double> AssetDownloadManager::BudgetLeft() const {
    if (!startUpDeadline_) return std::nullopt;
    return std::max(0.0, *startUpDeadline_ - Now());
}

// --- start-up ---

Engine::Task AssetDownloadManager::Load() {
    auto* game = GameManager::Instance();
    auto* preload = game && game->SceneManager ? game->SceneManager->PreloadScene : nullptr;
    return Load(preload ? preload->ProgressInfo : nullptr);
}

// The order of steps is fixed: the built-in files must exist before the local list is read, that
// list must be indexed before the comparison, and the merged list is written last, when it is
// known which updates were installed.
Engine::Task AssetDownloadManager::Load(Engine::Text* progressInfo) {
    _progressInfo = progressInfo;
    co_await MoveDefault();
    ReadLocalCategoryJSON();
    // Leaving here is a normal offline start: the local list is already loaded and no deadline has
    // been set.
    if (!CanReach("ContentHost")) {
        Debug::Log("Content check skipped: no content host is set or there is no network");
        ShowProgress("");
        co_return;
    }
    // The clock starts after the built-in content is in place, so unpacking that does not use up
    // the network budget.
    startUpDeadline_ = Now() + startUpBudgetSeconds_;
    updatesNotInstalled_.clear();
    co_await DownloadRemoteJSON();
    std::vector<CategoryData> updated, added;
    VarifyCategories(updated, added);
    co_await DownloadUpdatedCategories(updated);
    // Icons come with every change, and again when one is missing (an icon
    // download given up at an earlier start-up).
    const bool fetchIcons = !updated.empty() || !added.empty() || (!_remoteCategories.empty() && AnyIconMissing());
    co_await DownloadUpdatedIcons(fetchIcons);
    co_await UpdateLocalCategoryJSON(updated, added);
    // Downloads started later, while playing, then have no deadline.
    startUpDeadline_.reset();
    ShowProgress("");
}

// Unpacks one carried archive into the target, where ownFolder is its folder. A failure is logged
// and returned; MoveDefault goes on with the next archive either way.
bool AssetDownloadManager::InstallBuiltInArchive(const std::string& resource, const std::string& target,
                                                 const std::string& ownFolder) {
    const auto archive = Engine::Resources::Find(resource);
    if (!archive) {
        Engine::Log::Error("The built-in archive " + resource + " is missing");
        return false;
    }
    // Straight from the resource file: the archive needs no copy to be read
    // entry by entry. A folder left half-filled (no level.json) is unpacked
    // over, which completes it.
    std::string error;
    Engine::ZipLimits limits;
    // The carried archives obey the same size limit as downloaded ones.
    limits.maxTotalBytes = ArchiveMaxUnpackBytes();
    Engine::ZipExtractor::Options options;
    options.ownFolder = ownFolder;
    if (!Engine::ZipExtractor::ExtractFile(*archive, target, Engine::ZipExtractor::Existing::Overwrite, error, limits,
                                           options)) {
        Engine::Log::Error("The built-in archive " + resource + " cannot be unpacked: " + error);
        return false;
    }
    return true;
}

// Installs whatever is missing and leaves the rest alone. Each message is followed by a one-frame
// wait, because the work after it blocks the frame loop and the text could not be drawn otherwise.
Engine::Task AssetDownloadManager::MoveDefault() {
    ShowProgress("Game Initializing...");
    co_await Engine::NextFrame();
    const fs::path data = Engine::DataFolder::Path();
    // Must come before the existence test: a folder with this name would pass it and the list
    // would not be written.
    KeepAsideWhenNotAFile(LocalListPath());
    if (!Exists(LocalListPath())) {
        ShowProgress("Downloading Puzzles...");
        co_await Engine::NextFrame();
        std::string text, error;
        if (!Engine::Resources::ReadText("Data/Default/category_list", text))
            Engine::Log::Error("The built-in category list Data/Default/category_list is missing");
        else if (!Engine::AtomicFile::Write(LocalListPath(), text, error))
            Engine::Log::Error("Cannot write the local category list: " + error);
    }
    const std::string contentFolder = Constants::CategoryRemoteAssetPath();
    for (const std::string& key : DefaultCategoryKeys()) {
        KeepAsideWhenNotAFile(data / "categories" / key / "level.json");
        // level.json marks a category as installed, so content updated by an earlier download is
        // not replaced by the built-in one.
        if (Exists(data / "categories" / key / "level.json")) continue;
        ShowProgress("Downloading " + key + "...");
        co_await Engine::NextFrame();
        InstallBuiltInArchive("Data/Default/categories/" + key, contentFolder, key);
    }
    // Only the folder as a whole is tested; single missing icons are found later by
    // AnyIconMissing.
    if (!Exists(data / "icons")) {
        ShowProgress("Downloading Icons...");
        co_await Engine::NextFrame();
        InstallBuiltInArchive("Data/Default/icons", data.string(), "icons");
    }
    ShowProgress("");
}

bool AssetDownloadManager::RecoverLocalList() {
    // Keep the damaged file for a look later (under a name no earlier one
    // uses); never delete what the player had.
    std::string text, error;
    if (Exists(LocalListPath())) {
        const auto keptAs = Engine::RegularFile::KeepAside(LocalListPath(), error);
        Engine::Log::Error(keptAs.empty() ? "The damaged local category list cannot be kept aside: " + error
                                          : "The damaged local category list is kept as " + keptAs.string());
    }
    if (!Engine::Resources::ReadText("Data/Default/category_list", text)) return false;
    if (!Engine::AtomicFile::Write(LocalListPath(), text, error)) {
        Engine::Log::Error("Cannot write the local category list: " + error);
        return false;
    }
    // Parsed from the same text that was just written, so memory and file agree.
    auto categories = CategoryListReader::ReadLocal(text);
    if (!categories) return false;
    _localCategories = std::move(*categories);
    IndexLocalCategories();
    return true;
}

void AssetDownloadManager::ReadLocalCategoryJSON() {
    _localCategories.clear();
    // Clearing the index together with the list leaves no positions into an empty vector if a
    // return below comes early.
    IndexLocalCategories();
    if (!Exists(LocalListPath())) {
        Engine::Log::Error("There is no local category list");
        return;
    }
    KeepAsideWhenNotAFile(LocalListPath());
    std::string text, error;
    // A file that cannot be read and one that cannot be parsed both fall through to the recovery;
    // only a parsed list returns before it.
    if (Engine::RegularFile::Read(LocalListPath(), LocalListMaxBytes, text, error) != Engine::RegularFile::Status::Read)
        Engine::Log::Error("The local category list cannot be read: " + error);
    else if (auto categories = CategoryListReader::ReadLocal(text)) {
        _localCategories = std::move(*categories);
        IndexLocalCategories();
        return;
    }
    Engine::Log::Error("The local category list cannot be read; the built-in list takes its place");
    if (!RecoverLocalList()) Engine::Log::Error("The built-in category list cannot be read either");
}

Engine::Task AssetDownloadManager::DownloadRemoteJSON() {
    ShowProgress("Downloading New Puzzles...");
    co_await DLJson();
}

// Every way out other than a readable answer leaves _remoteCategories empty. VarifyCategories then
// finds no change, so a failed request costs nothing but the update.
Engine::Task AssetDownloadManager::DLJson() {
    _remoteCategories.clear();
    const auto url = ContentEndpoints::CategoryListUrl();
    const auto token = ContentEndpoints::AccessToken();
    if (!url) co_return;
    if (!token) {
        Engine::Log::Error("The category list is not requested: the setting AccessToken is not 64 hexadecimal characters");
        co_return;
    }
    auto request = Engine::WebRequest::Get(*url);
    request->SetRequestHeader("Authentication", *token);
    request->SetConnectTimeout(ListConnectSeconds);
    double total = ListTotalSeconds;
    // The budget check below ends the request when the budget is spent; the
    // request's own limit, a little later, is a second guard.
    if (auto left = BudgetLeft()) total = std::clamp(*left + 2.0, 1.0, ListTotalSeconds);
    // With 3 seconds of budget left the limit is 5; with 20 left it stays at 10.
    request->SetTimeout(total);
    request->SetMaxBodyBytes(ListMaxBytes);
    request->Send();
    while (!request->IsDone()) {
        if (auto left = BudgetLeft(); left && *left <= 0) {
            request->Abort();
            Engine::Log::Error("The category list request is given up: the content server did not answer in time");
            co_return;
        }
        co_await Engine::NextFrame();
    }
    if (request->Result() != Engine::WebResult::Success) {
        // The error text goes through Redact before it reaches the log.
        Engine::Log::Error("The category list request failed: " + ContentEndpoints::Redact(request->Error()));
        co_return;
    }
    ReadRemoteCategoryJSON(request->Text());
}

// A body that cannot be parsed leaves the list empty, like a failed request. One that is too long
// is cut to the cap and still used.
void AssetDownloadManager::ReadRemoteCategoryJSON(const std::string& body) {
    _remoteCategories.clear();
    bool overCap = false;
    if (auto categories = CategoryListReader::ReadRemote(body, CategoryListMaxEntries, &overCap))
        _remoteCategories = std::move(*categories);
    if (overCap)
        Engine::Log::Error("The remote category list holds more than " + std::to_string(CategoryListMaxEntries) +
                           " categories; only the first " + std::to_string(CategoryListMaxEntries) +
                           " (the most taken from a server) are used");
}

std::string AssetDownloadManager::RandomAlpha() {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string text(4, ' ');
    // The 62 characters sit at positions 0 to 61, and position 62 is the terminating zero, so this
    // counts on Range leaving out its upper bound.
    for (char& c : text) c = alphabet[Engine::Random::Instance().Range(0, 62)];
    return text;
}

// Sorts the remote entries by comparing with the local ones, matched by Index and not by name.
// Local version 3 against remote 4 is an update; against 3 or 2 the entry is ignored. Local
// categories the server no longer lists are not reported.
void AssetDownloadManager::VarifyCategories(std::vector<CategoryData>& updatedCatList,
                                            std::vector<CategoryData>& newCatList) const {
    updatedCatList.clear();
    newCatList.clear();
    for (const CategoryData& remote : _remoteCategories) {
        const CategoryData* local = CategoryByIndex(remote.Index);
        if (!local)
            newCatList.push_back(remote);
        else if (local->Version < remote.Version)
            updatedCatList.push_back(remote);
    }
}

// Looks once a frame and also ends when the download is given up or cancelled, so the caller must
// read state_ to learn the outcome. It must be called after the download was started, or it
// returns at once.
Engine::Task AssetDownloadManager::WaitForDownload() {
    while (Progress != 1 && state_ == DownloadState::Running) co_await Engine::NextFrame();
}

// Works through the updates one after another, as a second download would cancel the first. The
// list is taken by value because the routine is suspended while the caller's copy could change.
Engine::Task AssetDownloadManager::DownloadUpdatedCategories(std::vector<CategoryData> list) {
    for (const CategoryData& category : list) {
        // Content not on the device is fetched when the category is played.
        if (!IsDownloaded(category)) continue;
        ShowProgress("Downloading " + category.DisplayName + "...");
        Debug::Log("Downloading..." + category.DisplayName);
        DownloadCategoryZip(category);
        co_await WaitForDownload();
        // Remembered so that UpdateLocalCategoryJSON keeps the old version number; the next
        // start-up then sees the category as outdated and tries again.
        if (state_ != DownloadState::Succeeded) updatesNotInstalled_.insert(category.Index);
    }
}

Engine::Task AssetDownloadManager::DownloadUpdatedIcons(bool b) {
    if (!b) co_return;
    const auto url = ContentEndpoints::IconArchiveUrl();
    if (!url) {
        Engine::Log::Error("The icons are not fetched: no storage host is set");
        co_return;
    }
    // The handle is kept so that CancelDownload can stop the routine. A failure is not recorded
    // here: as long as an icon is missing, AnyIconMissing asks for the archive again at a later
    // start-up.
    downloadTask_ = Engine::Scheduler::Instance().Start(DLZip(*url, Engine::DataFolder::Path().string(), "icons"));
    co_await WaitForDownload();
}

// Looks for one picture per category, named after its Key, and stops at the first gap. Categories
// with ViewDisabled set need none.
bool AssetDownloadManager::AnyIconMissing() const {
    const fs::path icons = Engine::DataFolder::Path() / "icons";
    for (const auto& category : _localCategories)
        if (!category.ViewDisabled && !Exists(icons / (category.Key + ".png"))) return true;
    return false;
}

// Merges the server's changes into the local list and saves it. Name and run date are taken over
// at once, but the version rises only when no failed install is recorded, since it stands for the
// content on the device.
Engine::Task AssetDownloadManager::UpdateLocalCategoryJSON(std::vector<CategoryData> updatedCatList,
                                                           std::vector<CategoryData> newCatList) {
    for (const CategoryData& remote : updatedCatList) {
        // The index is still valid here, as this loop adds nothing; new entries are appended
        // afterwards and indexed below.
        const auto found = localByIndex_.find(remote.Index);
        if (found == localByIndex_.end()) continue;
        CategoryData* local = &_localCategories[found->second];
        local->DisplayName = remote.DisplayName;
        local->SpecificDateRun = remote.SpecificDateRun;
        if (updatesNotInstalled_.count(remote.Index))
            Engine::Log::Warning("Category " + remote.Key + " keeps version " + std::to_string(local->Version) +
                              " until its new content is fetched");
        else
            local->Version = remote.Version;
    }
    // New categories join only while the local list is within the cap, so
    // launch after launch a server cannot grow it without end.
    size_t leftOut = 0;
    for (const CategoryData& added : newCatList) {
        if (_localCategories.size() >= CategoryListMaxEntries) ++leftOut;
        else _localCategories.push_back(added);
    }
    if (leftOut > 0)
        Engine::Log::Error(std::to_string(leftOut) + " new categories are left out: the local list holds " +
                           std::to_string(CategoryListMaxEntries) + " categories, the most it takes");
    IndexLocalCategories();
    // With nothing changed, the file is not rewritten.
    if (updatedCatList.empty() && newCatList.empty()) co_return;
    std::string error;
    if (!Engine::AtomicFile::Write(LocalListPath(), CategoryListWriter::WriteLocal(_localCategories), error))
        Engine::Log::Error("Cannot write the local category list: " + error);
    co_await Engine::NextFrame();
}

// --- archives ---

bool AssetDownloadManager::IsDownloaded(const CategoryData& category) {
    // LevelManager's reader does what IsValid does (present, readable,
    // unscrambles to UTF-8) and also parses: a file that does not parse would
    // give the player a level without questions, so it counts as missing and
    // playing the category fetches it again. A folder in the file's place
    // is kept aside first, so the fetched archive can be unpacked.
    KeepAsideWhenNotAFile(fs::path(category.ContentFolder()) / "level.json");
    return LevelManager::ReadJson(category).has_value();
}

// Makes a category look outdated, so that VarifyCategories lists it as an update when the server's
// version is higher. It only ever lowers: with 3 given, version 5 becomes 3 and version 2 stays.
// Positions do not change, so no new index is needed.
void AssetDownloadManager::LowerLocalVersion(int index, int version) {
    bool changed = false;
    for (CategoryData& category : _localCategories) {
        if (category.Index != index || category.Version <= version) continue;
        category.Version = version;
        changed = true;
    }
    std::string error;
    if (changed && !Engine::AtomicFile::Write(LocalListPath(), CategoryListWriter::WriteLocal(_localCategories), error))
        Engine::Log::Error("Cannot write the local category list: " + error);
}

// Starts the fetch and returns without waiting; the outcome is followed through Progress and
// state_.
void AssetDownloadManager::DownloadCategoryZip(const CategoryData& category) {
    // Cleared before the address is known, so a 1 left by an earlier download cannot pass for
    // success on the early return.
    Progress = 0;
    const auto url = ContentEndpoints::CategoryArchiveUrl(category);
    if (!url) {
        Engine::Log::Error("Category " + category.Key + " cannot be fetched: no storage host is set");
        // An older routine that is still suspended sees the new number when it resumes and ends
        // without touching the state set here.
        ++downloadGeneration_;
        state_ = DownloadState::GivenUp;
        return;
    }
    // DLZip runs before the assignment, so if it cancels an older download, downloadTask_ still
    // holds that one's handle.
    downloadTask_ =
        Engine::Scheduler::Instance().Start(DLZip(*url, Constants::CategoryRemoteAssetPath(), category.Key));
}

// May be called in any state. The number is raised first, so even a routine that resumes after
// this gives up at its next check.
void AssetDownloadManager::CancelDownload() {
    ++downloadGeneration_;
    downloadTask_.Stop();
    downloadTask_ = Engine::TaskHandle();
    if (currentRequest_) currentRequest_->Abort();
    currentRequest_.reset();
    // Stopping an unpack waits for its thread, which leaves the folder as it was.
    unpackJob_.reset();
    // A download that has already ended keeps its result. The temporary file goes last, after the
    // unpack job that reads it.
    if (state_ == DownloadState::Running) {
        state_ = DownloadState::Cancelled;
        RemoveFile(DownloadFilePath());
    }
    Progress = -1;
}

// A plain function, not a coroutine: without co_await in it, its body runs in full at the call and
// only the returned routine is suspended.
Engine::Task AssetDownloadManager::DLZip(std::string remotePath, std::string localPath, std::string ownFolder) {
    // The bookkeeping happens now, not when the routine first runs, so a
    // caller that waits for the download right after starting it sees it running.
    if (state_ == DownloadState::Running) {
        Engine::Log::Warning("A new archive download replaces the one still running");
        CancelDownload();
    }
    const int generation = ++downloadGeneration_;
    state_ = DownloadState::Running;
    // The pauses between attempts start over for each new download.
    retry_.Reset();
    Progress = 0;
    return RunArchiveDownload(std::move(remotePath), std::move(localPath), std::move(ownFolder), generation);
}

// Repeats download and unpack until one attempt succeeds, the start-up budget cannot cover the
// next pause, or another generation takes over. Without a budget there is no limit on the
// attempts.
Engine::Task AssetDownloadManager::RunArchiveDownload(std::string remotePath, std::string localPath,
                                                      std::string ownFolder, int generation) {
    const fs::path download = DownloadFilePath();
    while (true) {
        Progress = 0;
        // Clears away what an earlier attempt may have left under this name.
        RemoveFile(download);
        auto request = Engine::WebRequest::Get(remotePath);
        request->DownloadToFile(download);
        request->SetConnectTimeout(ArchiveConnectSeconds);
        request->SetStallTimeout(ArchiveStallSeconds);
        // A second guard behind the check in the loop: 8 seconds left give 10, and none left still
        // gives 3. Without a budget only the connect and stall limits apply.
        if (auto left = BudgetLeft()) request->SetTimeout(std::max(1.0, *left) + 2.0);
        currentRequest_ = request;
        request->Send();
        bool outOfTime = false;
        while (!request->IsDone()) {
            // A half-finished download shows 0.5 * 0.9 = 0.45.
            Progress = std::clamp(request->DownloadProgress(), 0.0f, 1.0f) * DownloadShare;
            co_await Engine::NextFrame();
            // Needed after every wait: by now Progress, state_ and the request may belong to
            // another download, so this one leaves without writing to them.
            if (generation != downloadGeneration_) co_return;
            // A request that finished during this frame is still used, even if the budget ran out
            // at the same moment.
            if (auto left = BudgetLeft(); left && *left <= 0 && !request->IsDone()) {
                request->Abort();
                outOfTime = true;
            }
        }
        std::string failure;
        // Tested before the result, so the log names the spent budget and not the error left by
        // the abort.
        if (outOfTime) {
            failure = "Failed to download exception: the storage host did not answer in time";
        } else if (request->Result() != Engine::WebResult::Success) {
            failure = "Failed to download exception: " + ContentEndpoints::Redact(request->Error());
        } else {
            // Unpacked on its own thread; the frame loop goes on and shows how far it is.
            Engine::ZipLimits limits;
            limits.maxTotalBytes = ArchiveMaxUnpackBytes();
            Progress = DownloadShare;
            // Held in a member so that CancelDownload can stop it from outside this routine.
            unpackJob_ = std::make_unique<Engine::ZipExtractionJob>(download, localPath, ownFolder, limits);
            while (!unpackJob_->IsDone()) {
                const float fraction = std::clamp(unpackJob_->Fraction(), 0.0f, 1.0f);
                // Half unpacked is 0.9 + 0.09 * 0.5 = 0.945. The value stays below 1 because
                // WaitForDownload takes exactly 1 as finished.
                Progress = DownloadShare + (0.99f - DownloadShare) * fraction;
                // The loading screen's line exists only during the start-up.
                if (startUpDeadline_)
                    ShowProgress("Unpacking... " + std::to_string(int(std::floor(fraction * 100))) + "%");
                co_await Engine::NextFrame();
                // Must come before the loop looks at unpackJob_ again, which CancelDownload has
                // reset to null.
                if (generation != downloadGeneration_) co_return;
            }
            if (!unpackJob_->Succeeded())
                failure = "The downloaded archive cannot be unpacked: " + unpackJob_->Error();
            // The job is released before its archive is removed below, and after its error text
            // was copied.
            unpackJob_.reset();
        }
        // Reached after success and failure alike, so no archive stays behind.
        RemoveFile(download);
        currentRequest_.reset();
        if (failure.empty()) {
            Progress = 1;
            state_ = DownloadState::Succeeded;
            co_return;
        }
        Engine::Log::Error(failure);
        Progress = 0;
        const float pause = retry_.NextPause();
        // Waiting makes no sense if the budget ends first: with 3 seconds left and a pause of 4,
        // the download is given up now.
        if (auto left = BudgetLeft(); left && *left <= pause) {
            Engine::Log::Error("The archive download is given up for this start-up after " +
                            std::to_string(retry_.Failures()) + " failed attempts");
            state_ = DownloadState::GivenUp;
            co_return;
        }
        co_await WaitWallSeconds(pause);
        // The download may have been cancelled during the pause, and starting another attempt
        // would then disturb its successor.
        if (generation != downloadGeneration_) co_return;
    }
}
