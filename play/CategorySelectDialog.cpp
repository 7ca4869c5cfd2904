/*
 * Offers one category at a time for gems, or unlocks it, and then starts its game. Show copies the
 * tile's category into _categoryData and switches on one of three buttons stacked in the same
 * place. That button consults MayBuy, through CanBuy, and its purchase callback leads to
 * OnPlayClick, directly or by way of OnUnlockCategoryClick. The used_ flag spans these steps: Show
 * clears it, and once a purchase or a refusal for missing content or network sets it, MayBuy turns
 * down further attempts.
 */
#include "play/CategorySelectDialog.h"

#include "content/CategoryInstall.h"
#include "content/CategoryManager.h"
#include "content/DownloadCategoryDialog.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "foundation/presets/Presets.h"
#include "play/CategoryIcons.h"
#include "play/CategoryItem.h"
#include "play/CategorySelectScene.h"
#include "play/GemPriceButton.h"
#include "play/LevelManager.h"
#include "play/LevelSelectScene.h"
#include "services/EventLogger.h"
#include "shell/GameManager.h"
#include "shell/NoNetworkDialog.h"
#include "shell/SceneManager.h"
#include "shell/Style.h"
#include "shell/audio/AudioManager.h"

namespace {
constexpr Engine::Vec2 PanelSize{920, 880};
constexpr Engine::Vec2 ButtonSize{600, 160};
constexpr float IconY = 120;
constexpr float SubInfoY = -110;
constexpr float ButtonY = -290;

GameManager& Game() { return *GameManager::Instance(); }
}  // namespace

CategorySelectDialog::CategorySelectDialog(CategorySelectScene& owner)
    : CommonDialog("CategorySelectDialog", PanelSize), owner_(owner) {
    TitleTxt = AddPanelTitle("");
    AddCloseButton([this] { Hide(); });

    auto tile = Content->AddNew<Engine::Image>("IconTile");
    tile->SetSprite("Textures/UI/tile");
    tile->drawMode = Engine::Image::DrawMode::Sliced;
    tile->sizeDelta = {280, 300};
    tile->anchoredPosition = {0, IconY};
    auto icon = tile->AddNew<Engine::Image>("IconImg");
    icon->preserveAspect = true;
    icon->hideWithoutSprite = true;
    icon->sizeDelta = {210, 210};
    icon->anchoredPosition = {0, 6};
    IconImg = icon.get();

    auto sub = Content->AddNew<Engine::Text>("SubInfoTxt", "", Style::BodySize, false);
    sub->sizeDelta = {760, 120};
    sub->anchoredPosition = {0, SubInfoY};
    sub->color = Style::TextMuted;
    SubInfoTxt = sub.get();
    auto prompt = Content->AddNew<Engine::Text>("PromptTxt", "Not in today's picks?\nPlay it anyway!", Style::BodySize);
    prompt->sizeDelta = {760, 120};
    // Shares its place with SubInfoTxt, so Show never has both active; a locked category without a
    // level shows neither.
    prompt->anchoredPosition = {0, SubInfoY};
    prompt->color = Style::TextMuted;
    PromptTxt = prompt.get();

    auto addButton = [this](const std::string& name, PresetDataSO& price, const std::string& caption) {
        auto button = Content->AddNew<GemPriceButton>(name, price, caption, "", ButtonSize);
        // All three buttons sit on the same spot, which works because Show activates exactly one
        // of them.
        button->anchoredPosition = {0, ButtonY};
        button->CanBuy = [this] { return MayBuy(); };
        return button.get();
    };
    PlayButton = addButton("PlayButton", Presets::Int("UnlockedCatPlayCostPreset"), "Play");
    PlayButton->OnBought([this] { OnPlayClick(); });
    // The price preset belongs to the owner and is dereferenced here, so the owner must set
    // AutoRacingCostPreset before it creates this dialog.
    PlayAutoButton = addButton("PlayAutoButton", *owner.AutoRacingCostPreset, "Play Again");
    PlayAutoButton->OnBought([this] { OnPlayClick(); });
    UnLockButton = addButton("UnLockButton", Presets::Int("LockedCatPlayCostPreset"), "Unlock");
    UnLockButton->OnBought([this] { OnUnlockCategoryClick(); });
}

std::string CategorySelectDialog::UnlockText(int level) {
    return "Category Unlocks at\nLevel " + std::to_string(level);
}

void CategorySelectDialog::Show(const CategoryItem& item) {
    _categoryData = item.Data;
    used_ = false;
    TitleTxt->SetText(_categoryData.DisplayName);
    IconImg->SetSprite(CategoryIcons::For(_categoryData));
    if (item.IsLocked()) {
        // A negative UnlockLevel means there is no level to name, so the line is hidden; level 0
        // is still shown.
        const bool hasLevel = _categoryData.UnlockLevel >= 0;
        SubInfoTxt->SetText(hasLevel ? UnlockText(_categoryData.UnlockLevel) : std::string());
        SubInfoTxt->SetActive(hasLevel);
        PlayButton->SetActive(false);
        PlayAutoButton->SetActive(false);
        UnLockButton->SetActive(true);
        PromptTxt->SetActive(false);
    } else {
        const auto& current = Game().LevelManager->CurrentCategory;
        // Index identifies the category. With no current category the test is false and the
        // ordinary play button is used.
        const bool replay = current && current->Index == _categoryData.Index;
        PlayAutoButton->SetActive(replay);
        PlayButton->SetActive(!replay);
        SubInfoTxt->SetActive(false);
        UnLockButton->SetActive(false);
        PromptTxt->SetText(replay ? "Play your last category\nonce more!" : "Not in today's picks?\nPlay it anyway!");
        PromptTxt->SetActive(true);
    }
    // OnPlayClick leaves all three buttons non-interactable, so each opening has to switch them on
    // again.
    for (GemPriceButton* button : {PlayButton, PlayAutoButton, UnLockButton}) {
        button->Refresh();
        button->interactable = true;
    }
    ShowAnim();
}

void CategorySelectDialog::Hide() { HideAnim(); }

bool CategorySelectDialog::MayBuy() {
    // The used_ test comes first, so a repeated tap cannot open the download or no-network dialog
    // a second time.
    if (used_) return false;
    if (!CategoryInstall::CanInstall(_categoryData)) {
        // Nothing is charged for content that cannot be had; the download
        // dialog says it is not available.
        used_ = true;
        Hide();
        if (Game().DownloadCategoryDialog) Game().DownloadCategoryDialog->Load(_categoryData, nullptr);
        return false;
    }
    if (!Game().HasInternet()) {
        LeaveWithoutNetwork();
        return false;
    }
    return true;
}

void CategorySelectDialog::LeaveWithoutNetwork() {
    used_ = true;
    Hide();
    GameManager& game = Game();
    // Refreshed before Close starts the slide, so the update is not left until the level selection
    // is already coming into view.
    if (game.SceneManager && game.SceneManager->LevelSelectScene) game.SceneManager->LevelSelectScene->UpdateActiveCategories();
    owner_.Close();
    if (game.NoNetworkDialog) game.NoNetworkDialog->Show();
}

void CategorySelectDialog::OnPlayClick() {
    // The active button tells which purchase led here. A paid replay matches neither branch, so it
    // logs no event.
    if (PlayButton->ActiveSelf()) EventLogger::CategoryPlayedByGem(_categoryData.DisplayName);
    else if (UnLockButton->ActiveSelf()) EventLogger::UnlockedCategoryByGem(_categoryData.DisplayName);
    used_ = true;
    for (GemPriceButton* button : {PlayButton, PlayAutoButton, UnLockButton}) button->interactable = false;
    GameManager& game = Game();
    if (!game.HasInternet()) {
        LeaveWithoutNetwork();
        return;
    }
    Hide();
    AudioManager::Instance().Play(AudioManager::Names::Select_Category, false);
    game.ShowGame(_categoryData);
}

void CategorySelectDialog::OnUnlockCategoryClick() {
    // The unlock is made before the pile is updated and before OnPlayClick goes on to the game.
    // Without a category manager both calls are skipped and OnPlayClick still runs.
    if (CategoryManager* categories = Game().CategoryManager) {
        categories->UnlockCategory(_categoryData);
        categories->UpdateCategoryPile();
    }
    OnPlayClick();
}
