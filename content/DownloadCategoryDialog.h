#pragma once
#include <functional>
#include <string>

#include "content/CategoryData.h"
#include "shell/CommonDialog.h"

namespace Engine {
class Task;
class Text;
class Button;
}  // namespace Engine

class AssetDownloadManager;

// Makes sure a category's content is on the device before it is played:
// content already there goes on at once; missing content is fetched while
// this dialog shows the percentage done. Without a network the no-network
// dialog opens and the player stays where they were. When the download keeps
// failing, the dialog says so and offers to stop trying.
class DownloadCategoryDialog : public CommonDialog {
public:
    explicit DownloadCategoryDialog(AssetDownloadManager& downloads);

    // Runs `callback` once the category's content is on the device; never
    // runs it when there is no network or the player cancels.
    void Load(const CategoryData& category, std::function<void()> callback);

    // The percentage, and the cancel offer once the download has failed often.
    void Update(float deltaSeconds) override;

    Engine::Text* CounterText = nullptr;
    Engine::Text* StatusText = nullptr;
    Engine::Button* CancelButton = nullptr;

private:
    // Starts the download, waits for the unpacked archive, then closes and continues.
    Engine::Task FetchThenContinue(CategoryData category, std::function<void()> callback, int session);
    // Stops the download and closes without continuing.
    void Cancel();
    void Close();

    AssetDownloadManager& downloads_;
    // Bumped by every Load and Cancel; a waiting routine of an older session stops.
    int session_ = 0;
};
