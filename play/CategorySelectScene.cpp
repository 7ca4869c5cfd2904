/*
 * Fills a scrolling grid with category tiles and routes a tap on one to a game or a dialog. Load
 * makes any missing tiles, hides them all, then hands them out from the top, group by group,
 * through one shared fill step that drops repeats. The cost, locked and completed values given to
 * a tile there decide which path OnCategoryClick later takes. Tiles are reused between visits, so
 * shown_ tells how many at the front of _list are in use.
 */
#include "play/CategorySelectScene.h"

#include <algorithm>
#include <unordered_set>

#include "bingo/BingoThumb.h"
#include "content/AssetDownloadManager.h"
#include "content/CategoryManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Image.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Text.h"
#include "foundation/presets/Presets.h"
#include "play/CategoryItem.h"
#include "play/CategoryResetDialog.h"
#include "play/CategorySelectDialog.h"
#include "play/LevelManager.h"
#include "play/LevelSelectScene.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/Style.h"
#include "shell/Widgets.h"
#include "shell/audio/AudioManager.h"

namespace {
constexpr float HeaderY = 655;
// The list fills the screen from under the header to the bottom edge.
constexpr float ListTop = 560;
constexpr float ListBottom = -950;
constexpr float SlideSeconds = 0.25f;
constexpr int RolledShown = 6;

GameManager& Game() { return *GameManager::Instance(); }
}  // namespace

CategorySelectScene::CategorySelectScene() : Transitionable("CategorySelectScene") {
    AddBackground("Textures/bg/main_bg");
    auto ribbon = Widgets::Picture(*this, "Ribbon", "Textures/UI/ribbon", {50, HeaderY}, {720, 170});
    ribbon->drawMode = Engine::Image::DrawMode::Sliced;
    ribbon->preserveAspect = false;
    auto title = ribbon->AddNew<Engine::Text>("Title", "All Categories", Style::HeadingSize, true);
    Widgets::Rim(*title);
    title->StretchToParent(150, 52, 150, 26);
    title->bestFit = true;
    title->shadowColor = Style::TextShadow;
    Widgets::IconButton(*this, "BackButton", "Textures/UI/back", {-440, HeaderY}, 120, [this] { Close(); });

    auto list = AddNew<Engine::ScrollView>("List");
    // From 560 down to -950 the view is 1510 high and its middle lies at -195.
    list->sizeDelta = {1080, ListTop - ListBottom};
    list->anchoredPosition = {0, (ListTop + ListBottom) / 2};
    List = list.get();
    Content = list->Content();

    auto bingo = AddNew<::BingoThumb>();
    bingo->anchoredPosition = {420, -800};
    bingo->scale = {0.8f, 0.8f};
    BingoThumb = bingo.get();
    // Must come before the CategorySelectDialog below, whose constructor dereferences this
    // pointer.
    AutoRacingCostPreset = &Presets::Int("AutoRacingCostPreset");
    CategorySelectDialog = AddNew<::CategorySelectDialog>(*this).get();
    CategoryResetDialog = AddNew<::CategoryResetDialog>().get();
}

float CategorySelectScene::ContainerHeight(int availableCount, int tilesShown) {
    // Whole rows only: 20 available give 6 * 302 + 300 = 2112, while 20 shown tiles need 7 rows, 7
    // * 302 + 40 = 2154, so 2154 wins. With 21 of each the rule gives 2414 and is the larger.
    const float rule = static_cast<float>(availableCount / Columns) * RowPitch + 300;
    const int rows = (tilesShown + Columns - 1) / Columns;
    return std::max(rule, rows * RowPitch + BottomPadding);
}

void CategorySelectScene::CreateTiles() {
    // Without the download manager no tiles are made here, and on a first visit Load then logs an
    // error for each category it cannot place.
    const auto* content = AssetDownloadManager::Instance;
    if (!content) return;
    size_t visible = 0;
    for (const CategoryData& category : content->Categories())
        if (!category.ViewDisabled) ++visible;
    _list.reserve(visible);
    // Makes just the tiles still missing, so a repeated visit with the same content adds none.
    // Tiles are not removed when fewer are needed; Load hides them.
    while (_list.size() < visible) {
        auto tile = Content->AddNew<CategoryItem>(std::to_string(_list.size()));
        // Anchored to the top centre of the content, so the negative y from Place counts down from
        // the top edge.
        tile->anchorMin = tile->anchorMax = {0.5f, 1.0f};
        tile->scale = {TileScale, TileScale};
        tile->OnClick = [this](CategoryItem& item) { OnCategoryClick(item); };
        tile->SetActive(false);
        _list.push_back(tile.get());
    }
}

void CategorySelectScene::Place(CategoryItem& tile, int index) const {
    const int row = index / Columns, column = index % Columns;
    // Index 4 is row 1, column 1, which gives x = 0 and y = -302 - 151 = -453. The extra half
    // pitch centres the first row in its own band.
    tile.anchoredPosition = {(column - 1) * ColumnPitch, -row * RowPitch - RowPitch / 2};
}

void CategorySelectScene::Load(const std::vector<CategoryData>& activeCategories,
                               const std::vector<CategoryData>& rolledCategories) {
    GameManager& game = Game();
    CreateTiles();
    for (CategoryItem* tile : _list) tile->SetActive(false);

    std::unordered_set<int> placed;
    shown_ = 0;
    auto fill = [&](const CategoryData& category, int cost, bool locked, bool completed) -> CategoryItem* {
        // The first group to claim an Index keeps it, so a rolled category that is also active
        // stays free and is not listed again at a price. This makes the order of the groups below
        // matter.
        if (!placed.insert(category.Index).second) return nullptr;
        if (shown_ >= static_cast<int>(_list.size())) {
            Engine::Log::Error("The category list has more entries than tiles; '" + category.Name + "' is left out");
            return nullptr;
        }
        CategoryItem& tile = *_list[shown_];
        Place(tile, shown_++);
        tile.SetActive(true);
        tile.Load(category, cost, locked, false, completed);
        return &tile;
    };

    const size_t rolledCount = std::min<size_t>(rolledCategories.size(), RolledShown);
    for (size_t i = 0; i < rolledCount; ++i)
        if (CategoryItem* tile = fill(rolledCategories[i], 0, false, false)) tile->BingoPosShow(true);

    const auto& current = game.LevelManager->CurrentCategory;
    const int replayCost = AutoRacingCostPreset ? AutoRacingCostPreset->Value : 0;
    const int playCost = Presets::Int("UnlockedCatPlayCostPreset").Value;
    for (const CategoryData& category : activeCategories) {
        const bool isCurrent = current && current->Index == category.Index;
        if (CategoryItem* tile = fill(category, isCurrent ? replayCost : playCost, false, false))
            tile->BingoPosShow(true);
    }

    std::vector<CategoryData> available;
    if (game.CategoryManager) available = game.CategoryManager->GetAvailableCategories();
    std::vector<CategoryData> locked;
    for (const CategoryData& category : available) {
        const bool active = std::any_of(activeCategories.begin(), activeCategories.end(),
                                        [&](const CategoryData& a) { return a.Index == category.Index; });
        // Available but not active is what counts as locked here.
        if (!active) locked.push_back(category);
    }
    // Lowest unlock level first; a negative level sorts ahead of 0. Stable sorting keeps the
    // manager's order among equal levels.
    std::stable_sort(locked.begin(), locked.end(),
                     [](const CategoryData& a, const CategoryData& b) { return a.UnlockLevel < b.UnlockLevel; });
    const int unlockCost = Presets::Int("LockedCatPlayCostPreset").Value;
    for (const CategoryData& category : locked) fill(category, unlockCost, true, false);

    if (game.CategoryManager)
        for (const CategoryData& category : game.CategoryManager->CompletedCategories()) fill(category, 0, false, true);

    Content->sizeDelta.y = ContainerHeight(static_cast<int>(available.size()), shown_);
    BingoThumb->Load(this);
}

void CategorySelectScene::OnCategoryClick(CategoryItem& categoryItem) {
    // Tested first: a completed tile is loaded with cost 0 and not locked, so it would otherwise
    // fall through to ShowGame.
    if (categoryItem.IsCompleted()) {
        CategoryResetDialog->Show(categoryItem);
        return;
    }
    // A locked category always goes through the dialog, which unlocks it
    // (even when its price is 0) before the level starts.
    if (categoryItem.IsLocked() || categoryItem.Cost() > 0) {
        CategorySelectDialog->Show(categoryItem);
        return;
    }
    AudioManager::Instance().Play(AudioManager::Names::Select_Category, false);
    Game().ShowGame(categoryItem.Data);
}

void CategorySelectScene::Close() {
    SceneManager& scenes = *Game().SceneManager;
    scenes.TransitionFromTo(
        TransParam(this, TransitionType::CENTER_TO_RIGHT, 0, SlideSeconds, nullptr, nullptr),
        TransParam(scenes.LevelSelectScene, TransitionType::LEFT_TO_CENTER, 0, SlideSeconds, nullptr, nullptr));
    AudioManager::Instance().Play(AudioManager::Names::Dialog_Appear, false);
}
