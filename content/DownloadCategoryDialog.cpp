/*
 * Gets a category's content onto the device and then runs the caller's callback. Load tries
 * content already there, then the built-in archive, then a download. During a download a coroutine
 * checks downloads_.Progress each frame until it is 1, while Update shows the same value as a
 * percentage and offers cancelling when attempts keep failing. A rise of session_ makes an older
 * coroutine end without running its callback. Load turns the scene's focus off before a download,
 * and Close turns it on again.
 */
#include "content/DownloadCategoryDialog.h"

#include "content/AssetDownloadManager.h"
#include "content/CategoryInstall.h"
#include "content/RetryPolicy.h"
#include "engine/core/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "engine/task/WaitFrames.h"
#include "engine/task/WaitSeconds.h"
#include "foundation/log/Debug.h"
#include "shell/GameManager.h"
#include "shell/NoNetworkDialog.h"
#include "shell/SceneManager.h"
#include "shell/Style.h"
#include "shell/Transitionable.h"
#include "shell/Widgets.h"

namespace {
// Gives null when the game or its scene manager does not exist yet, so callers test the result.
Transitionable* CurrentScene() {
    auto* game = GameManager::Instance();
    return game && game->SceneManager ? game->SceneManager->CurrentActiveScene : nullptr;
}
}  // namespace

DownloadCategoryDialog::DownloadCategoryDialog(AssetDownloadManager& downloads)
    : CommonDialog("DownloadCategoryDialog", {860, 760}), downloads_(downloads) {
    TitleText = AddPanelTitle("Downloading");
    auto counter = Widgets::Label(*Content, "CounterText", "0%", {0, 90}, {600, 160}, Style::TitleSize, true);
    counter->color = Style::Violet;
    CounterText = counter.get();
    auto status = Widgets::Label(*Content, "StatusText", "Getting the new puzzles ready...", {0, -70},
                                 {720, 140}, Style::BodySize);
    status->color = Style::TextDark;
    StatusText = status.get();
    auto cancel = Widgets::LabelButton(*Content, "CancelButton", "Cancel", {0, -250}, {420, 140},
                                       "Textures/UI/button_secondary", [this] { Cancel(); });
    CancelButton = cancel.get();
    CancelButton->SetActive(false);
    // OK sits in the same place as Cancel, so at most one of them may be shown at a time. It calls
    // HideAnim and not Close, because the message it dismisses never turned the scene's focus off.
    auto ok = Widgets::LabelButton(*Content, "OkButton", "OK", {0, -250}, {420, 140}, "Textures/UI/button_primary",
                                   [this] { HideAnim(); });
    OkButton = ok.get();
    OkButton->SetActive(false);
}

void DownloadCategoryDialog::Load(const CategoryData& category, std::function<void()> callback) {
    // For content already on the device or built in, the callback runs before Load returns and the
    // dialog never opens.
    if (AssetDownloadManager::IsDownloaded(category)) {
        Debug::Log(category.Key + " is Downloaded");
        if (callback) callback();
        return;
    }
    if (InstalledFromBuiltIn(category)) {
        if (callback) callback();
        return;
    }
    if (!CategoryInstall::HasStorageHost()) {
        // Not a network failure: there is nowhere to fetch this content from.
        ShowNotAvailable(category);
        return;
    }
    if (!AssetDownloadManager::CanReach("StorageHost")) {
        auto* game = GameManager::Instance();
        if (game && game->NoNetworkDialog)
            game->NoNetworkDialog->Show();
        else
            Engine::Log::Warning(category.Key + " cannot be fetched without a network");
        return;
    }
    Debug::Log(category.Key + " is -NOT- Downloaded");
    // An earlier not-available message may have changed the title, hidden the counter and shown
    // OK, so everything is set again.
    TitleText->SetText("Downloading");
    CounterText->SetActive(true);
    OkButton->SetActive(false);
    CounterText->SetText("0%");
    StatusText->SetText("Getting the new puzzles ready...");
    CancelButton->SetActive(false);
    if (auto* scene = CurrentScene()) scene->OnFocusDisable();
    ShowAnim();
    // Clears a 1 left by an earlier finished download. While the value is -1, Update leaves the
    // counter alone and the "0%" stays.
    downloads_.Progress = -1;
    // Bound to the dialog: the routine ends with it.
    Engine::Scheduler::Instance().Start(FetchThenContinue(category, std::move(callback), ++session_),
                                        weak_from_this());
}

bool DownloadCategoryDialog::InstalledFromBuiltIn(const CategoryData& category) {
    // A newer version on the server wins over the built-in archive. A false result, also after a
    // failed unpacking, sends Load on to the download path.
    if (!CategoryInstall::HasBuiltInArchive(category) || CategoryInstall::ServerHasNewer(category)) return false;
    if (!CategoryInstall::InstallBuiltIn(category)) return false;
    Debug::Log(category.Key + " is installed from the game's own archive");
    // The list may name a newer version than the one just unpacked (fetched
    // at an earlier start-up while the content was not on the device): the
    // list is set back to the installed version, so a later start-up with a
    // server fetches the newer archive again.
    const auto builtIn = CategoryInstall::BuiltInVersion(category);
    if (builtIn) downloads_.LowerLocalVersion(category.Index, *builtIn);
    return true;
}

void DownloadCategoryDialog::ShowNotAvailable(const CategoryData& category) {
    Engine::Log::Warning("The content of " + category.Key + " is not on the device and no storage host is set");
    // Stops a routine still waiting from an earlier Load, which would otherwise close this message
    // when its download finished.
    ++session_;
    TitleText->SetText("Not Available");
    CounterText->SetActive(false);
    StatusText->SetText("The puzzles of " + category.DisplayName + " are not available yet. Please try again later.");
    CancelButton->SetActive(false);
    OkButton->SetActive(true);
    ShowAnim();
}

// The category and callback are taken by value because the routine runs on after Load has
// returned, when the caller's objects may be gone.
Engine::Task DownloadCategoryDialog::FetchThenContinue(CategoryData category, std::function<void()> callback,
                                                       int session) {
    downloads_.DownloadCategoryZip(category);
    while (downloads_.Progress != 1) {
        co_await Engine::NextFrame();
        // Checked right after every wait and before Progress is read again, so a cancelled session
        // never reaches the callback, even if the download has just finished.
        if (session != session_) co_return;
    }
    // Closed first, so the scene has its focus back when the callback runs.
    Close();
    if (callback) callback();
}

void DownloadCategoryDialog::Update(float) {
    if (OkButton->ActiveSelf()) return;  // saying the content is not available
    // The cast cuts off the fraction, so 0.456 shows as 45%.
    if (downloads_.Progress > -1)
        CounterText->SetText(std::to_string(static_cast<int>(downloads_.Progress * 100)) + "%");
    const bool struggling = downloads_.FailedAttempts() >= RetryPolicy::FailuresBeforeCancelOffer ||
                            downloads_.State() == AssetDownloadManager::DownloadState::GivenUp;
    // The visible button keeps this from running again until the next Load hides it. The download
    // is not stopped here; only Cancel does that.
    if (struggling && !CancelButton->ActiveSelf()) {
        StatusText->SetText("The server cannot be reached. Still trying...");
        CancelButton->SetActive(true);
    }
}

void DownloadCategoryDialog::Cancel() {
    // The waiting routine sees the new number when it next resumes and ends without continuing.
    ++session_;
    downloads_.CancelDownload();
    Close();
}

void DownloadCategoryDialog::Close() {
    if (auto* scene = CurrentScene()) scene->OnFocusEnable();
    HideAnim();
}
