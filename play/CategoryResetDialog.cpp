/*
 * Builds a panel once and refills it for each completed category that is opened. The constructor
 * makes the nodes and keeps raw pointers to those that change; Show copies the tile's category
 * into Data, writes its texts and counts, and picks one of two reset buttons that share a place.
 * Either button ends in OnReset, which works on the copied Data and moves the player back to the
 * level selection. Show must run first, as it fills Data and clears used_, the flag that lets one
 * reset through per opening.
 */
#include "play/CategoryResetDialog.h"

#include "content/CategoryManager.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "foundation/presets/Presets.h"
#include "play/CategoryIcons.h"
#include "play/CategoryItem.h"
#include "play/GemPriceButton.h"
#include "play/LevelSelectScene.h"
#include "services/EventLogger.h"
#include "rewards/ChestGrade.h"
#include "rewards/ChestSpriteRes.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

namespace {
constexpr Engine::Vec2 PanelSize{920, 960};
constexpr Engine::Vec2 ButtonSize{560, 160};
constexpr float IconY = 190;
constexpr float NameY = 20;
constexpr float CountsY = -90;
constexpr float QuestionY = -190;
constexpr float ButtonY = -320;

GameManager& Game() { return *GameManager::Instance(); }

// One earned count: a picture and its number side by side.
Engine::Text* AddCount(Engine::Node& parent, const std::string& name, const std::string& sprite, float x,
                       float size) {
    // Both parts are placed around x: for x = -170 the picture goes to -240 and the number's box
    // to -85, where left alignment keeps the digits next to the picture.
    Widgets::Picture(parent, name + "Icon", sprite, {x - 70, CountsY}, {size, size});
    auto count = parent.AddNew<Engine::Text>(name, "0", Style::NumberSize, true);
    count->sizeDelta = {150, 80};
    count->anchoredPosition = {x + 85, CountsY};
    count->hAlign = Engine::Text::HAlign::Left;
    count->color = Style::TextDark;
    return count.get();
}
}  // namespace

CategoryResetDialog::CategoryResetDialog() : CommonDialog("CategoryResetDialog", PanelSize) {
    AddPanelTitle("Category Complete!");
    AddCloseButton([this] { Hide(); });

    auto icon = Content->AddNew<Engine::Image>("CategoryIconImg");
    icon->preserveAspect = true;
    icon->hideWithoutSprite = true;
    icon->sizeDelta = {190, 190};
    icon->anchoredPosition = {0, IconY};
    CategoryIconImg = icon.get();
    Widgets::Picture(*icon, "Tick", "Textures/UI/tick", {80, 70}, {88, 88});

    auto name = Content->AddNew<Engine::Text>("CategoryNameTxt", "", Style::HeadingSize, true);
    name->sizeDelta = {760, 90};
    name->anchoredPosition = {0, NameY};
    name->bestFit = true;
    name->color = Style::TextDark;
    CategoryNameTxt = name.get();

    StarCountTxt = AddCount(*Content, "StarCountTxt", "Textures/UI/star", -170, 96);
    // The chest fills about two thirds of its frame.
    GoldChestCount = AddCount(*Content, "GoldChestCount", ChestSpriteRes::FramePath(ChestGrade::Gold, 0), 170, 150);

    auto question = Content->AddNew<Engine::Text>("Question", "Play it again from the start?", Style::BodySize);
    question->sizeDelta = {760, 70};
    question->anchoredPosition = {0, QuestionY};
    question->color = Style::TextMuted;

    ResetButton = Widgets::LabelButton(*Content, "ResetButton", "Reset", {0, ButtonY}, ButtonSize,
                                       "Textures/UI/button_primary", [this] { OnReset(); })
                      .get();
    // Takes the same place and size as ResetButton, so the two must not be active together; Show
    // switches on exactly one.
    auto paid = Content->AddNew<GemPriceButton>("ResetCostButton", Presets::Int("ResetCatCost"), "Reset", "",
                                                ButtonSize);
    paid->anchoredPosition = {0, ButtonY};
    // Refuses a further purchase once OnReset has run, until Show clears the flag.
    paid->CanBuy = [this] { return !used_; };
    paid->OnBought([this] { OnReset(); });
    ResetCostButton = paid.get();
}

void CategoryResetDialog::Show(const CategoryItem& item) {
    Data = item.Data;
    used_ = false;
    CategoryNameTxt->SetText(Data.DisplayName);
    CategoryIconImg->SetSprite(CategoryIcons::For(Data));
    StarCountTxt->SetText(std::to_string(Data.StarsCount()));
    GoldChestCount->SetText(std::to_string(Data.ChestCount()));
    // A price of 0 gives the plain button, any other value the gem-priced one. The preset is read
    // on each opening, so a changed price is picked up by the next Show.
    const bool paid = Presets::Int("ResetCatCost").Value != 0;
    ResetCostButton->SetActive(paid);
    ResetButton->SetActive(!paid);
    ResetCostButton->Refresh();
    ShowAnim();
    EventLogger::CompleteCategoryView();
}

void CategoryResetDialog::Hide() { HideAnim(); }

void CategoryResetDialog::OnReset() {
    // One reset per opening, however quickly the button is tapped again.
    if (used_) return;
    used_ = true;
    GameManager& game = Game();
    // The reset comes before the level selection is refreshed, so UpdateActiveCategories works on
    // the state after it.
    if (game.CategoryManager) game.CategoryManager->ResetCompletedCategory(Data);
    Hide();
    if (game.SceneManager && game.SceneManager->LevelSelectScene) game.SceneManager->LevelSelectScene->UpdateActiveCategories();
    game.ShowLevelSelect(nullptr);
    EventLogger::CompleteCategoryReset();
}
