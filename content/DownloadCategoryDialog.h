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
// content already there goes on at once; content that ships with the game
// is unpacked from there (offline too) unless the server holds a newer
// version; other content is fetched while this dialog shows the percentage
// done. Without a network the no-network dialog opens; without a storage
// host to fetch from, this dialog says the category's content is not
// available. Either way the player stays where they were. When the download
// keeps failing, the dialog says so and offers to stop trying.
class DownloadCategoryDialog : public CommonDialog {
public:
    explicit DownloadCategoryDialog(AssetDownloadManager& downloads);

    // Runs `callback` once the category's content is on the device; never
    // runs it when there is no network or the player cancels.
    void Load(const CategoryData& category, std::function<void()> callback);

    // The percentage, and the cancel offer once the download has failed often.
    void Update(float deltaSeconds) override;

    Engine::Text* TitleText = nullptr;
    Engine::Text* CounterText = nullptr;
    Engine::Text* StatusText = nullptr;
    Engine::Button* CancelButton = nullptr;
    // Closes the dialog when it says the content is not available.
    Engine::Button* OkButton = nullptr;

private:
    // Starts the download, waits for the unpacked archive, then closes and continues.
    Engine::Task FetchThenContinue(CategoryData category, std::function<void()> callback, int session);
    // Unpacks the built-in archive; false when the category must be fetched.
    bool InstalledFromBuiltIn(const CategoryData& category);
    // Tells the player the category's content cannot be had now.
    void ShowNotAvailable(const CategoryData& category);
    // Stops the download and closes without continuing.
    void Cancel();
    void Close();

    AssetDownloadManager& downloads_;
    // Bumped by every Load and Cancel; a waiting routine of an older session stops.
    int session_ = 0;
};
