#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/CategoryData.h"
#include "content/RetryPolicy.h"
#include "engine/task/TaskHandle.h"

namespace Engine {
class Task;
class Text;
class WebRequest;
class ZipExtractionJob;
}  // namespace Engine

// Keeps the category content on the device current. At start-up it installs
// the built-in content on a first launch, reads the local category list,
// compares it with the content server's list, re-fetches categories whose
// content version went up and the icon set when anything changed, and
// rewrites the local list. Later it fetches single category archives for the
// download dialog. Only one archive download runs at a time; `Progress`
// follows it.
class AssetDownloadManager {
public:
    // The twelve built-in categories, in the order they are installed.
    static const std::vector<std::string>& DefaultCategoryKeys();

    // How long the start-up may spend on the content server before it gives
    // up and goes on with what is on the device (list and archives together).
    // It and the pauses between attempts are wall-clock seconds in every
    // mode: a headless run's game time races ahead of the server.
    static constexpr double StartUpBudgetSeconds = 20.0;
    // The most categories taken from one server list, and the most the local
    // list grows to by new ones; the rest are left out (logged), so a huge
    // list cannot make every later start-up slow.
    static constexpr size_t CategoryListMaxEntries = 2000;
    // The most bytes one archive may unpack, unless the setting
    // ArchiveMaxUnpackBytes names another positive number.
    static constexpr uint64_t DefaultArchiveMaxUnpackBytes = uint64_t(64) << 20;

    // The first manager made; it lives for the whole run.
    static AssetDownloadManager* Instance;

    AssetDownloadManager();
    ~AssetDownloadManager();
    AssetDownloadManager(const AssetDownloadManager&) = delete;
    AssetDownloadManager& operator=(const AssetDownloadManager&) = delete;

    // The current archive download: -1 idle, 0 to 0.9 while it downloads,
    // 0.9 to 0.99 while it is unpacked (on its own thread), exactly 1 once
    // the archive has been unpacked.
    float Progress = -1;

    // The local category list in file order; the list every screen reads.
    const std::vector<CategoryData>& Categories() const { return _localCategories; }
    // The first local category with that Index or Name, or nullptr.
    const CategoryData* CategoryByIndex(int index) const;
    const CategoryData* CategoryByName(const std::string& name) const;
    int CategoryCount() const { return static_cast<int>(_localCategories.size()); }
    // The list the server sent during this launch (empty when none came).
    const std::vector<CategoryData>& RemoteCategories() const { return _remoteCategories; }

    // The start-up refresh, writing each step into the preload screen's
    // progress text (PreloadScene.ProgressInfo, found through GameManager).
    Engine::Task Load();
    // The same, writing into `progressInfo` (may be null).
    Engine::Task Load(Engine::Text* progressInfo);

    // Installs the built-in list, categories and icons that are missing,
    // showing each step for a frame.
    Engine::Task MoveDefault();
    // Fills the local list from the local list file.
    void ReadLocalCategoryJSON();
    // Shows "Downloading New Puzzles..." and fetches the remote list.
    Engine::Task DownloadRemoteJSON();
    // Fetches the remote list into RemoteCategories; a failure is logged and
    // leaves it empty.
    Engine::Task DLJson();
    // Fills RemoteCategories from the server's answer ({"data":[...]}); an
    // answer that does not parse is logged and leaves it empty.
    void ReadRemoteCategoryJSON(const std::string& body);
    // Four characters drawn from A-Z, a-z and 0-9.
    static std::string RandomAlpha();
    // Remote categories whose Version is above the local one's (updated) and
    // those with an Index the local list lacks (new), in remote order.
    void VarifyCategories(std::vector<CategoryData>& updatedCatList, std::vector<CategoryData>& newCatList) const;
    // Re-fetches the updated categories whose content is on the device.
    Engine::Task DownloadUpdatedCategories(std::vector<CategoryData> list);
    // Fetches the icon archive when `b`.
    Engine::Task DownloadUpdatedIcons(bool b);
    // Copies DisplayName, SpecificDateRun and Version of updated categories,
    // appends the new ones and rewrites the local list file when anything
    // changed. A category whose new archive could not be fetched keeps its
    // old Version, so the next launch tries again.
    Engine::Task UpdateLocalCategoryJSON(std::vector<CategoryData> updatedCatList,
                                         std::vector<CategoryData> newCatList);
    // Lowers the local list's Version of the category to `version` when it
    // names a higher one, and rewrites the list file: the content on the
    // device is of `version`, so a newer server archive is fetched again.
    void LowerLocalVersion(int index, int version);
    // Whether the category's questions are on the device: its question file
    // exists, unscrambles and parses.
    static bool IsDownloaded(const CategoryData& category);
    // Starts fetching one category's archive into the content folder.
    void DownloadCategoryZip(const CategoryData& category);
    // Downloads the archive at `remotePath` into "temp.zip" and unpacks it
    // into `localPath`, retrying after a pause that doubles from 1 s to 30 s.
    // Every entry must land in `ownFolder` below `localPath` (the category's
    // key, or "icons"). At start-up it gives up when the start-up budget is
    // spent. The download counts as running from this call on; the routine
    // must be started (or awaited) to make it go.
    Engine::Task DLZip(std::string remotePath, std::string localPath, std::string ownFolder);

    // How the current (or last) archive download stands.
    enum class DownloadState { Idle, Running, Succeeded, GivenUp, Cancelled };
    DownloadState State() const { return state_; }
    bool IsDownloading() const { return state_ == DownloadState::Running; }
    // Failed attempts of the current download so far.
    int FailedAttempts() const { return retry_.Failures(); }
    // Stops the current download; Progress goes back to -1.
    void CancelDownload();

    // Whether the content server or storage host can be reached at all: a
    // host is set and the device has a network (a loopback host needs none,
    // but --offline still wins).
    static bool CanReach(const char* hostSetting);

    // Shortens (or lengthens) the start-up budget of this manager, in
    // wall-clock seconds; tests of hanging servers use it.
    void SetStartUpBudget(double seconds) { startUpBudgetSeconds_ = seconds; }

    // The most bytes one archive may unpack (setting ArchiveMaxUnpackBytes).
    static uint64_t ArchiveMaxUnpackBytes();

    // The local list file and the shared download file.
    static std::string LocalListPath();
    static std::string DownloadFilePath();

private:
    void ShowProgress(const std::string& text);
    // Unpacks a built-in archive resource into `ownFolder` below `target`;
    // false when missing or damaged (logged).
    bool InstallBuiltInArchive(const std::string& resource, const std::string& target, const std::string& ownFolder);
    // Rebuilds the look-ups by Index and Name after the local list changed.
    void IndexLocalCategories();
    // Replaces a local list file that does not parse with the built-in one.
    bool RecoverLocalList();
    // Seconds left of the start-up budget; none outside the start-up.
    std::optional<double> BudgetLeft() const;
    // The download loop of DLZip for the download numbered `generation`.
    Engine::Task RunArchiveDownload(std::string remotePath, std::string localPath, std::string ownFolder,
                                    int generation);
    // Waits frame by frame until the current download has ended.
    Engine::Task WaitForDownload();
    // Whether the icon of a visible category is missing on the device.
    bool AnyIconMissing() const;

    std::vector<CategoryData> _localCategories;
    // Positions in _localCategories of the first category with each Index and Name.
    std::unordered_map<int, size_t> localByIndex_;
    std::unordered_map<std::string, size_t> localByName_;
    std::vector<CategoryData> _remoteCategories;
    Engine::Text* _progressInfo = nullptr;

    RetryPolicy retry_;
    DownloadState state_ = DownloadState::Idle;
    // Bumped by every new download and by a cancel; a download routine that
    // sees another number stops.
    int downloadGeneration_ = 0;
    std::shared_ptr<Engine::WebRequest> currentRequest_;
    // The started download routine, stopped by a cancel.
    Engine::TaskHandle downloadTask_;
    // The archive being unpacked, if any; stopped by a cancel.
    std::unique_ptr<Engine::ZipExtractionJob> unpackJob_;
    double startUpBudgetSeconds_ = StartUpBudgetSeconds;
    std::optional<double> startUpDeadline_;
    // Updated categories whose new archive was not installed at this start-up.
    std::set<int> updatesNotInstalled_;
};
