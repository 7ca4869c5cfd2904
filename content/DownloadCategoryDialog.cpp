/*
 * Holds back a category's start until its content is on the device. Load either continues at once,
 * shows the no-network dialog, or opens this dialog and starts FetchThenContinue. That routine
 * watches the downloader's Progress frame by frame, while Update shows the same value and offers
 * the cancel button. The session number ties a routine to the Load that started it, so a cancelled
 * or replaced wait ends without its callback.
 */
#include "content/DownloadCategoryDialog.h"

#include "content/AssetDownloadManager.h"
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
// Null while the game or its scene manager is absent; callers then skip the focus change.
Transitionable* CurrentScene() {
    auto* game = GameManager::Instance();
    return game && game->SceneManager ? game->SceneManager->CurrentActiveScene : nullptr;
}
}  // namespace

DownloadCategoryDialog::DownloadCategoryDialog(AssetDownloadManager& downloads)
    : CommonDialog("DownloadCategoryDialog", {860, 760}), downloads_(downloads) {
    AddPanelTitle("Downloading");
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
    // Hidden until Update sees the download struggling.
    CancelButton->SetActive(false);
}

void DownloadCategoryDialog::Load(const CategoryData& category, std::function<void()> callback) {
    if (AssetDownloadManager::IsDownloaded(category)) {
        Debug::Log(category.Key + " is Downloaded");
        if (callback) callback();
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
    // The dialog is reused, so the text and button an earlier struggling download left behind are
    // reset before it shows.
    CounterText->SetText("0%");
    StatusText->SetText("Getting the new puzzles ready...");
    CancelButton->SetActive(false);
    if (auto* scene = CurrentScene()) scene->OnFocusDisable();
    ShowAnim();
    // FetchThenContinue takes 1 as finished, so a value left from an earlier download is cleared
    // before the routine starts. At -1 Update also leaves the counter at "0%".
    downloads_.Progress = -1;
    // Bound to the dialog: the routine ends with it.
    Engine::Scheduler::Instance().Start(FetchThenContinue(category, std::move(callback), ++session_),
                                        weak_from_this());
}

// Category and callback are taken by value because the coroutine outlives the call to Load, and a
// reference could dangle across a wait.
Engine::Task DownloadCategoryDialog::FetchThenContinue(CategoryData category, std::function<void()> callback,
                                                       int session) {
    downloads_.DownloadCategoryZip(category);
    while (downloads_.Progress != 1) {
        co_await Engine::NextFrame();
        // Checked right after each wait, before Progress is read again: if Load passed 1 and
        // Cancel made it 2, the routine stops even when the download has just finished.
        if (session != session_) co_return;
    }
    // Closing first gives the scene its focus back before the callback moves on.
    Close();
    if (callback) callback();
}

void DownloadCategoryDialog::Update(float) {
    // The cast drops the fraction, so 0.429 shows as 42%.
    if (downloads_.Progress > -1)
        CounterText->SetText(std::to_string(static_cast<int>(downloads_.Progress * 100)) + "%");
    const bool struggling = downloads_.FailedAttempts() >= RetryPolicy::FailuresBeforeCancelOffer ||
                            downloads_.State() == AssetDownloadManager::DownloadState::GivenUp;
    // The button's own state makes this run once per Load; the offer then stays even if the
    // download recovers.
    if (struggling && !CancelButton->ActiveSelf()) {
        StatusText->SetText("The server cannot be reached. Still trying...");
        CancelButton->SetActive(true);
    }
}

void DownloadCategoryDialog::Cancel() {
    // Outdates the waiting routine, which would otherwise go on to run the callback should
    // Progress reach 1.
    ++session_;
    downloads_.CancelDownload();
    Close();
}

// Undoes the OnFocusDisable from Load, so each way out of an opened dialog must pass through here.
void DownloadCategoryDialog::Close() {
    if (auto* scene = CurrentScene()) scene->OnFocusEnable();
    HideAnim();
}
