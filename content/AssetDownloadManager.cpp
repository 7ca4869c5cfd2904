#include "content/AssetDownloadManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "content/CategoryListReader.h"
#include "content/CategoryListWriter.h"
#include "content/ContentEndpoints.h"
#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/files/Resources.h"
#include "engine/files/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Text.h"
#include "engine/storage/AtomicFile.h"
#include "engine/system/Reachability.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "engine/task/WaitFrames.h"
#include "engine/task/WaitSeconds.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/zip/ZipExtractor.h"
#include "foundation/log/Debug.h"
#include "foundation/session/Constants.h"
#include "play/LevelManager.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/scenes/PreloadScene.h"

namespace fs = std::filesystem;

AssetDownloadManager* AssetDownloadManager::Instance = nullptr;

namespace {

// Request limits: the list is small and must not hold the start-up long;
// archives may be large, so only a stall (no byte for a while) ends them.
constexpr double ListConnectSeconds = 5;
constexpr double ListTotalSeconds = 10;
constexpr uint64_t ListMaxBytes = 8u << 20;
constexpr double ArchiveConnectSeconds = 10;
constexpr double ArchiveStallSeconds = 15;

double Now() { return Engine::Clock::Instance().Time(); }

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

void RemoveFile(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

}  // namespace

const std::vector<std::string>& AssetDownloadManager::DefaultCategoryKeys() {
    static const std::vector<std::string> keys = {
        "animals", "around_the_world", "disney", "food_and_drinks", "movies",           "music",
        "sports",  "the_90s",          "brands", "bad_clues_movies", "musicals", "all_things_green"};
    return keys;
}

AssetDownloadManager::AssetDownloadManager() {
    if (!Instance) Instance = this;
}

AssetDownloadManager::~AssetDownloadManager() {
    CancelDownload();
    if (Instance == this) Instance = nullptr;
}

std::string AssetDownloadManager::LocalListPath() { return (Engine::DataFolder::Path() / "category_list.json").string(); }

std::string AssetDownloadManager::DownloadFilePath() { return (Engine::DataFolder::Path() / "temp.zip").string(); }

const CategoryData* AssetDownloadManager::CategoryByIndex(int index) const {
    for (const auto& category : _localCategories)
        if (category.Index == index) return &category;
    return nullptr;
}

const CategoryData* AssetDownloadManager::CategoryByName(const std::string& name) const {
    for (const auto& category : _localCategories)
        if (category.Name == name) return &category;
    return nullptr;
}

void AssetDownloadManager::ShowProgress(const std::string& text) {
    if (_progressInfo) _progressInfo->SetText(text);
}

bool AssetDownloadManager::CanReach(const char* hostSetting) {
    const std::string host = Engine::Settings::Instance().Text(hostSetting);
    if (host.empty() || !ContentEndpoints::BaseUrl(host)) return false;
    if (Engine::Reachability::ForcedOffline()) return false;
    return Engine::Reachability::HasNetwork() || ContentEndpoints::IsLoopback(host);
}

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

Engine::Task AssetDownloadManager::Load(Engine::Text* progressInfo) {
    _progressInfo = progressInfo;
    co_await MoveDefault();
    ReadLocalCategoryJSON();
    if (!CanReach("ContentHost")) {
        Debug::Log("Content check skipped: no content host is set or there is no network");
        ShowProgress("");
        co_return;
    }
    startUpDeadline_ = Now() + StartUpBudgetSeconds;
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
    startUpDeadline_.reset();
    ShowProgress("");
}

bool AssetDownloadManager::InstallBuiltInArchive(const std::string& resource, const std::string& target) {
    const auto archive = Engine::Resources::Find(resource);
    if (!archive) {
        Engine::Log::Error("The built-in archive " + resource + " is missing");
        return false;
    }
    // Straight from the resource file: the archive needs no copy to be read
    // entry by entry. A folder left half-filled (no level.json) is unpacked
    // over, which completes it.
    std::string error;
    if (!Engine::ZipExtractor::ExtractFile(*archive, target, Engine::ZipExtractor::Existing::Overwrite, error)) {
        Engine::Log::Error("The built-in archive " + resource + " cannot be unpacked: " + error);
        return false;
    }
    return true;
}

Engine::Task AssetDownloadManager::MoveDefault() {
    ShowProgress("Game Initializing...");
    co_await Engine::NextFrame();
    const fs::path data = Engine::DataFolder::Path();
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
        if (Exists(data / "categories" / key / "level.json")) continue;
        ShowProgress("Downloading " + key + "...");
        co_await Engine::NextFrame();
        InstallBuiltInArchive("Data/Default/categories/" + key, contentFolder);
    }
    if (!Exists(data / "icons")) {
        ShowProgress("Downloading Icons...");
        co_await Engine::NextFrame();
        InstallBuiltInArchive("Data/Default/icons", data.string());
    }
    ShowProgress("");
}

bool AssetDownloadManager::RecoverLocalList() {
    // Keep the damaged file for a look later; never delete what the player had.
    const fs::path damaged = LocalListPath() + ".damaged";
    std::error_code ec;
    fs::rename(LocalListPath(), damaged, ec);
    std::string text, error;
    if (!Engine::Resources::ReadText("Data/Default/category_list", text)) return false;
    if (!Engine::AtomicFile::Write(LocalListPath(), text, error)) {
        Engine::Log::Error("Cannot write the local category list: " + error);
        return false;
    }
    auto categories = CategoryListReader::ReadLocal(text);
    if (!categories) return false;
    _localCategories = std::move(*categories);
    return true;
}

void AssetDownloadManager::ReadLocalCategoryJSON() {
    _localCategories.clear();
    if (!Exists(LocalListPath())) {
        Engine::Log::Error("There is no local category list");
        return;
    }
    std::ifstream in(LocalListPath(), std::ios::binary);
    std::string text;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (auto categories = CategoryListReader::ReadLocal(text)) {
        _localCategories = std::move(*categories);
        return;
    }
    Engine::Log::Error("The local category list cannot be read; the built-in list takes its place");
    if (!RecoverLocalList()) Engine::Log::Error("The built-in category list cannot be read either");
}

Engine::Task AssetDownloadManager::DownloadRemoteJSON() {
    ShowProgress("Downloading New Puzzles...");
    co_await DLJson();
}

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
    if (auto left = BudgetLeft()) total = std::clamp(*left, 1.0, ListTotalSeconds);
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
        Engine::Log::Error("The category list request failed: " + ContentEndpoints::Redact(request->Error()));
        co_return;
    }
    ReadRemoteCategoryJSON(request->Text());
}

void AssetDownloadManager::ReadRemoteCategoryJSON(const std::string& body) {
    _remoteCategories.clear();
    if (auto categories = CategoryListReader::ReadRemote(body)) _remoteCategories = std::move(*categories);
}

std::string AssetDownloadManager::RandomAlpha() {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string text(4, ' ');
    for (char& c : text) c = alphabet[Engine::Random::Instance().Range(0, 62)];
    return text;
}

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

Engine::Task AssetDownloadManager::WaitForDownload() {
    while (Progress != 1 && state_ == DownloadState::Running) co_await Engine::NextFrame();
}

Engine::Task AssetDownloadManager::DownloadUpdatedCategories(std::vector<CategoryData> list) {
    for (const CategoryData& category : list) {
        // Content not on the device is fetched when the category is played.
        if (!IsDownloaded(category)) continue;
        ShowProgress("Downloading " + category.DisplayName + "...");
        Debug::Log("Downloading..." + category.DisplayName);
        DownloadCategoryZip(category);
        co_await WaitForDownload();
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
    downloadTask_ = Engine::Scheduler::Instance().Start(DLZip(*url, Engine::DataFolder::Path().string()));
    co_await WaitForDownload();
}

bool AssetDownloadManager::AnyIconMissing() const {
    const fs::path icons = Engine::DataFolder::Path() / "icons";
    for (const auto& category : _localCategories)
        if (!category.ViewDisabled && !Exists(icons / (category.Key + ".png"))) return true;
    return false;
}

Engine::Task AssetDownloadManager::UpdateLocalCategoryJSON(std::vector<CategoryData> updatedCatList,
                                                           std::vector<CategoryData> newCatList) {
    for (const CategoryData& remote : updatedCatList) {
        auto local = std::find_if(_localCategories.begin(), _localCategories.end(),
                                  [&](const CategoryData& c) { return c.Index == remote.Index; });
        if (local == _localCategories.end()) continue;
        local->DisplayName = remote.DisplayName;
        local->SpecificDateRun = remote.SpecificDateRun;
        if (updatesNotInstalled_.count(remote.Index))
            Engine::Log::Warning("Category " + remote.Key + " keeps version " + std::to_string(local->Version) +
                              " until its new content is fetched");
        else
            local->Version = remote.Version;
    }
    for (const CategoryData& added : newCatList) _localCategories.push_back(added);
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
    // playing the category fetches it again.
    return LevelManager::ReadJson(category).has_value();
}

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

void AssetDownloadManager::DownloadCategoryZip(const CategoryData& category) {
    Progress = 0;
    const auto url = ContentEndpoints::CategoryArchiveUrl(category);
    if (!url) {
        Engine::Log::Error("Category " + category.Key + " cannot be fetched: no storage host is set");
        ++downloadGeneration_;
        state_ = DownloadState::GivenUp;
        return;
    }
    downloadTask_ = Engine::Scheduler::Instance().Start(DLZip(*url, Constants::CategoryRemoteAssetPath()));
}

void AssetDownloadManager::CancelDownload() {
    ++downloadGeneration_;
    downloadTask_.Stop();
    downloadTask_ = Engine::TaskHandle();
    if (currentRequest_) currentRequest_->Abort();
    currentRequest_.reset();
    if (state_ == DownloadState::Running) {
        state_ = DownloadState::Cancelled;
        RemoveFile(DownloadFilePath());
    }
    Progress = -1;
}

Engine::Task AssetDownloadManager::DLZip(std::string remotePath, std::string localPath) {
    // The bookkeeping happens now, not when the routine first runs, so a
    // caller that waits for the download right after starting it sees it running.
    if (state_ == DownloadState::Running) {
        Engine::Log::Warning("A new archive download replaces the one still running");
        CancelDownload();
    }
    const int generation = ++downloadGeneration_;
    state_ = DownloadState::Running;
    retry_.Reset();
    Progress = 0;
    return RunArchiveDownload(std::move(remotePath), std::move(localPath), generation);
}

Engine::Task AssetDownloadManager::RunArchiveDownload(std::string remotePath, std::string localPath,
                                                      int generation) {
    const fs::path download = DownloadFilePath();
    while (true) {
        Progress = 0;
        RemoveFile(download);
        auto request = Engine::WebRequest::Get(remotePath);
        request->DownloadToFile(download);
        request->SetConnectTimeout(ArchiveConnectSeconds);
        request->SetStallTimeout(ArchiveStallSeconds);
        if (auto left = BudgetLeft()) request->SetTimeout(std::max(1.0, *left));
        currentRequest_ = request;
        request->Send();
        bool outOfTime = false;
        while (!request->IsDone()) {
            Progress = std::clamp(request->DownloadProgress(), 0.0f, 0.99f);
            co_await Engine::NextFrame();
            if (generation != downloadGeneration_) co_return;
            if (auto left = BudgetLeft(); left && *left <= 0 && !request->IsDone()) {
                request->Abort();
                outOfTime = true;
            }
        }
        std::string failure;
        if (outOfTime) {
            failure = "Failed to download exception: the storage host did not answer in time";
        } else if (request->Result() != Engine::WebResult::Success) {
            failure = "Failed to download exception: " + ContentEndpoints::Redact(request->Error());
        } else {
            std::string error;
            if (!Engine::ZipExtractor::ExtractFile(download, localPath, Engine::ZipExtractor::Existing::Overwrite,
                                                   error))
                failure = "The downloaded archive cannot be unpacked: " + error;
        }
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
        if (auto left = BudgetLeft(); left && *left <= pause) {
            Engine::Log::Error("The archive download is given up for this start-up after " +
                            std::to_string(retry_.Failures()) + " failed attempts");
            state_ = DownloadState::GivenUp;
            co_return;
        }
        co_await Engine::WaitSeconds(pause);
        if (generation != downloadGeneration_) co_return;
    }
}
