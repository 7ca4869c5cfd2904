/*
 * Builds and runs the screen on which the player picks the next category. The constructor creates
 * all nodes once, and Load fills them on arrival: it reads the active categories, rolls a handful
 * of them and shows these on the tiles. Ordinary and hard mode each have their own roll, made when
 * first asked for and kept until Load or a re-roll clears it. A tapped tile, the play-again button
 * and a bought unlock all end in GameManager's ShowGame. The hard-mode choice lives in the
 * preferences and counts only when the player record has the mode unlocked.
 */
#include "play/LevelSelectScene.h"

#include <algorithm>
#include <exception>

#include "content/CategoryManager.h"
#include "bingo/BingoThumb.h"
#include "economy/Badge.h"
#include "economy/TopBarPanel.h"
#include "engine/core/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/presets/Presets.h"
#include "foundation/save/StorageManager.h"
#include "play/CategoryIcons.h"
#include "play/CategoryItem.h"
#include "play/GemPriceButton.h"
#include "play/LevelManager.h"
#include "services/EventLogger.h"
#include "shell/GameManager.h"
#include "shell/Style.h"
#include "shell/Widgets.h"
#include "shell/audio/AudioManager.h"

namespace {
// Layout, top to bottom (the top bar covers y 760…960).
constexpr float RibbonY = 660;
constexpr float BadgeRowY = 490;
constexpr float TilesY = -50;
constexpr float TileGap = 32;
constexpr float ButtonRowY = -540;
constexpr float PlayAgainY = -718;
constexpr float BottomRowY = -878;
constexpr float ReRollDialogDelay = 0.8f;
constexpr Engine::Color HardTint{1.0f, 0.55f, 0.5f, 1.0f};

// Dereferences the instance unchecked, so the scene needs a running GameManager before its methods
// or button handlers are used.
GameManager& Game() { return *GameManager::Instance(); }

// A category whose questions are loaded and of which fewer than a level's
// worth are unplayed: it cannot start a level any more.
bool IsUsedUp(const CategoryData& category) {
    const LevelManager* levels = Game().LevelManager;
    // A category that is not cached also has 0 questions left; without this test it would pass for
    // used up.
    if (!levels || levels->PuzzleTotalCount(category.Name) == 0) return false;
    // With 4 questions left the category is used up, with 5 it can still fill one level.
    return levels->PuzzleRemainCount(category.Name, GameType::DEFAULT, false) < LevelManager::LevelLength;
}
}  // namespace

// Parts whose visibility depends on the player's state start hidden here (hard-mode switch,
// play-again holders, unlock and event buttons); Load decides which of them appear.
LevelSelectScene::LevelSelectScene() : Transitionable("LevelSelectScene") {
    Background = AddBackground(BgHardMode.OffSprite);

    auto ribbon = Widgets::Picture(*this, "Ribbon", "Textures/UI/ribbon", {0, RibbonY}, {820, 180});
    ribbon->drawMode = Engine::Image::DrawMode::Sliced;
    ribbon->preserveAspect = false;
    auto title = ribbon->AddNew<Engine::Text>("Title", "Choose a Category", Style::HeadingSize, true);
    Widgets::Rim(*title);
    title->StretchToParent(150, 55, 150, 28);
    title->bestFit = true;
    title->shadowColor = Style::TextShadow;

    auto badge = std::make_shared<::Badge>();
    badge->anchoredPosition = {-370, BadgeRowY};
    // The badge at 0.8 of its own size keeps its rank label close under it.
    badge->scale = {0.8f, 0.8f};
    AddChild(badge);
    // The raw pointer outlives the local shared pointer only because the badge was added as a
    // child first.
    Badge = badge.get();
    auto bingo = AddNew<::BingoThumb>();
    // Between the badge and the hard-mode switch, clear of the ribbon above.
    bingo->anchoredPosition = {0, BadgeRowY - 10};
    bingo->scale = {0.9f, 0.9f};
    BingoThumb = bingo.get();

    auto hardMode = AddNew<Engine::Button>("HardMode");
    // The button gets no sprite of its own: its look comes from the two child pictures, of which
    // one is shown at a time.
    hardMode->hideWithoutSprite = true;
    hardMode->sizeDelta = {260, 120};
    hardMode->anchoredPosition = {350, BadgeRowY};
    hardMode->AddListener([this] { AlterHardMode(); });
    auto on = Widgets::Picture(*hardMode, "HardModeOn", "Textures/UI/hard_mode_on", {0, 0}, {260, 120});
    auto off = Widgets::Picture(*hardMode, "HardModeOff", "Textures/UI/hard_mode_off", {0, 0}, {260, 120});
    HardMode = hardMode.get();
    HardModeOn = on.get();
    HardModeOff = off.get();
    hardMode->SetActive(false);

    auto tiles = AddNew<Engine::Node>("Tiles");
    tiles->anchoredPosition = {0, TilesY};
    // Room for three columns and two rows, with a gap between neighbours only: two gaps across,
    // one down.
    tiles->sizeDelta = {3 * CategoryItem::Width + 2 * TileGap, 2 * CategoryItem::Height + TileGap};
    for (int i = 0; i < TileCount; ++i) {
        auto tile = tiles->AddNew<CategoryItem>(std::to_string(i));
        const int row = i / 3, column = i % 3;
        // The full grid, centred on the holder. Tile 4 is row 1, column 1, so it sits at x 0 and
        // half a step below the middle. PlaceTiles moves the tiles again once the number shown is
        // known.
        tile->anchoredPosition = {(column - 1) * (CategoryItem::Width + TileGap),
                                  (0.5f - row) * (CategoryItem::Height + TileGap)};
        // Data is read at the moment of the tap, so the handler set here keeps working when a tile
        // is later given another category.
        tile->OnClick = [this](CategoryItem& item) { OnCategoryClick(item.Data); };
        CategoryItems.push_back(tile.get());
    }

    auto reroll = AddNew<GemPriceButton>("ReRollButton", Presets::Int("RerollCategoryPreset"), "Shuffle", "",
                                         Engine::Vec2{420, 160});
    // At x -230 and 230 with a width of 420, this button and its neighbour leave 40 between them.
    reroll->anchoredPosition = {-230, ButtonRowY};
    reroll->OnBought([this] { OnReRoll(false); });
    ReRollButton = reroll.get();
    ViewAllButton = Widgets::LabelButton(*this, "ViewAllButton", "All Categories", {230, ButtonRowY}, {420, 160},
                                         "Textures/UI/button_secondary", [this] { OnViewAllCategories(); })
                        .get();

    // Two versions of the same button at the same place; ShowPlayAgain makes at most one of them
    // visible.
    AutoRacingHolder = AddPlayAgain("AutoRacingHolder", false, AutoRacingButtonImage, AutoRacingButtonText);
    AutoRacingHolder2 = AddPlayAgain("AutoRacingHolder2", true, AutoRacingButtonImage2, AutoRacingButtonText2);

    Widgets::IconButton(*this, "HomeButton", "Textures/UI/home", {-440, BottomRowY}, 120,
                        [] { Game().ShowHome(false); });
    auto unlock = AddNew<GemPriceButton>("UnlockButton", Presets::Int("LockedCatPlayCostPreset"), "Unlock", "",
                                         Engine::Vec2{540, 140});
    unlock->anchoredPosition = {0, BottomRowY};
    unlock->OnBought([this] { OnUnlockAvailableCategory(); });
    unlock->SetActive(false);
    UnlockButton = unlock.get();
    auto next = Widgets::LabelButton(*this, "NextButton", "Event", {420, BottomRowY}, {220, 130},
                                     "Textures/UI/button_secondary", [] { Game().AlterHomeAndEvent(); });
    next->color = Engine::Color::FromRgb(0xFFB3D6);
    next->SetActive(false);
    NextButton = next.get();
}

// Returns the holder, hidden, and hands back its picture and label through the two references, so
// each version fills its own pair of fields.
Engine::Node* LevelSelectScene::AddPlayAgain(const std::string& name, bool hardLook, Engine::Image*& icon,
                                             Engine::Text*& text) {
    auto holder = AddNew<Engine::Node>(name);
    holder->anchoredPosition = {0, PlayAgainY};
    holder->sizeDelta = {660, 150};
    auto button = Widgets::LabelButton(*holder, "AutoRacingButton", "", {0, 0}, {660, 150},
                                       "Textures/UI/button_primary", [this] { OnAutoRacing(); });
    if (hardLook) button->color = HardTint;
    auto picture = button->AddNew<Engine::Image>("AutoRacingButtonImage");
    picture->preserveAspect = true;
    picture->hideWithoutSprite = true;
    picture->sizeDelta = {104, 104};
    picture->anchoredPosition = {-250, 6};
    icon = picture.get();
    auto caption = button->AddNew<Engine::Text>("Caption", "PLAY AGAIN", 46, true);
    Widgets::Rim(*caption);
    caption->sizeDelta = {420, 56};
    caption->anchoredPosition = {40, 30};
    caption->shadowColor = Style::TextShadow;
    auto label = button->AddNew<Engine::Text>("AutoRacingButtonText", "", Style::CaptionSize, true);
    label->sizeDelta = {420, 44};
    label->anchoredPosition = {40, -24};
    label->bestFit = true;
    label->shadowColor = Style::TextShadow;
    text = label.get();
    if (hardLook) Widgets::Picture(*button, "HardModeMark", "Textures/Category/hard_mode", {280, 6}, {72, 72});
    holder->SetActive(false);
    return holder.get();
}

// Tests the same two conditions as LevelManager::UsesHardProfile. Keep them alike, or the screen
// could show one mode while the questions are drawn for the other.
bool LevelSelectScene::PlayingHardMode() const {
    const GameManager& game = Game();
    if (!game.StorageManager || game.StorageManager->GameData.HardMode != 1) return false;
    return NativeData::Instance().GetKey<bool>(PrefKeys::PLAYING_HARD_MODE, false);
}

void LevelSelectScene::FetchActiveCategories() {
    CategoryManager* categories = Game().CategoryManager;
    if (!categories) return;
    _activeCategories = categories->GetActiveCategories(false);
    // One used-up category is enough to rebuild the piles and read the list again. This happens
    // once, not in a loop, so a category that is still used up afterwards stays in the list.
    if (std::any_of(_activeCategories.begin(), _activeCategories.end(), IsUsedUp)) {
        categories->UpdateCategoryPile();
        _activeCategories = categories->GetActiveCategories(false);
    }
    // Read after the possible rebuild, so that both lists come from the same piles.
    _activeHardmodeCategories = categories->GetActiveCategories(true);
}

void LevelSelectScene::UpdateActiveCategories() {
    if (CategoryManager* categories = Game().CategoryManager) categories->UpdateCategoryPile();
    FetchActiveCategories();
}

// Returns a reference to the kept roll of the mode being played, rolling only when it is empty.
// Repeated calls therefore agree with the tiles until a roll is cleared or the mode changes. The
// active lists must have been fetched before.
const std::vector<CategoryData>& LevelSelectScene::RolledForCurrentMode() {
    const bool hard = PlayingHardMode();
    std::vector<CategoryData>& rolled = hard ? _randomHardmodeCategories : _randomCategories;
    CategoryManager* categories = Game().CategoryManager;
    if (rolled.empty() && categories) {
        const auto& current = Game().LevelManager->CurrentCategory;
        const std::vector<CategoryData>& active = hard ? _activeHardmodeCategories : _activeCategories;
        rolled = categories->GetRandomActiveCategories(active, TileCount, current ? &*current : nullptr);
        // The just-played category is left out of the roll; when that leaves
        // a slot empty, it fills the slot rather than leaving a gap.
        const auto sameIndex = [&](const CategoryData& c) { return current && c.Index == current->Index; };
        // Runs only when the roll came up short and lacks the played category, so no tile is
        // doubled. The category is taken from the active list, so one that is no longer active is
        // not brought back.
        if (current && static_cast<int>(rolled.size()) < TileCount &&
            std::none_of(rolled.begin(), rolled.end(), sameIndex)) {
            auto played = std::find_if(active.begin(), active.end(), sameIndex);
            if (played != active.end()) rolled.push_back(*played);
        }
    }
    return rolled;
}

void LevelSelectScene::PlaceTiles(int shown) {
    // Rows of three from the top; a shorter last row is centred, and the rows
    // are centred on the tile area, so fewer than six tiles leave no hole.
    const int rows = std::max(1, (shown + 2) / 3);
    // For 5 tiles the upper row has 3, at -1, 0 and 1 steps, and the lower row 2, at -0.5 and 0.5.
    // Tiles beyond the number shown get a position too, but the callers hide them.
    for (int i = 0; i < TileCount; ++i) {
        const int row = i / 3, column = i % 3;
        const int inRow = std::clamp(shown - row * 3, 1, 3);
        CategoryItems[i]->anchoredPosition = {(column - (inRow - 1) / 2.0f) * (CategoryItem::Width + TileGap),
                                              ((rows - 1) / 2.0f - row) * (CategoryItem::Height + TileGap)};
    }
}

void LevelSelectScene::Load() {
    GameManager& game = Game();
    NextButton->SetActive(!game.LevelManager->ActiveEventCategoryName.empty());
    // Both rolls are dropped on arrival, so the player gets a new choice. The fetch has to come
    // before the roll, which picks from the lists it fills.
    _randomCategories.clear();
    _randomHardmodeCategories.clear();
    FetchActiveCategories();
    const std::vector<CategoryData>& rolled = RolledForCurrentMode();
    PlaceTiles(static_cast<int>(rolled.size()));
    for (int i = 0; i < TileCount; ++i) {
        CategoryItem& tile = *CategoryItems[i];
        // A roll may be shorter than the tile count; the tiles left over are hidden and keep their
        // old data.
        const bool shown = i < static_cast<int>(rolled.size());
        tile.SetActive(shown);
        if (shown) tile.Load(rolled[i], 0, false, false, false);
    }
    ShowPlayAgain();
    const bool unlocked = game.StorageManager->GameData.HardMode == 1;
    HardMode->SetActive(unlocked);
    // Read once, so that the switch pictures and the look of the screen cannot disagree.
    const bool playingHard = PlayingHardMode();
    HardModeOn->SetActive(playingHard);
    HardModeOff->SetActive(!playingHard);
    // The look follows the stored choice from the first arrival on, so a
    // game restarted with hard mode left on shows the hard-mode screen.
    ApplyHardModeLook(playingHard);
    ShowOfferedUnlock();
    ReRollButton->Refresh();
    BingoThumb->Load(this);
}

void LevelSelectScene::ShowPlayAgain() {
    // Both versions are hidden first, so the early return leaves none on screen when there is no
    // current category or it cannot fill another level.
    AutoRacingHolder->SetActive(false);
    AutoRacingHolder2->SetActive(false);
    const auto& current = Game().LevelManager->CurrentCategory;
    if (!current || IsUsedUp(*current)) return;
    auto icon = CategoryIcons::For(*current);
    AutoRacingButtonImage->SetSprite(icon);
    AutoRacingButtonImage2->SetSprite(icon);
    AutoRacingButtonText->SetText(current->DisplayName);
    AutoRacingButtonText2->SetText(current->DisplayName);
    // The layout follows whether hard mode is unlocked, not whether it is switched on.
    const bool hardLayout = Game().StorageManager->GameData.HardMode == 1;
    (hardLayout ? AutoRacingHolder2 : AutoRacingHolder)->SetActive(true);
}

void LevelSelectScene::ShowOfferedUnlock() {
    CategoryManager* categories = Game().CategoryManager;
    // Points at the manager's own optional; a null pointer stands for no manager, an empty
    // optional for nothing on offer.
    const auto* offered = categories ? &categories->AvailableToUnlockCatgory() : nullptr;
    const bool shown = offered && offered->has_value();
    UnlockButton->SetActive(shown);
    if (!shown) return;
    if (UnlockButton->Caption) UnlockButton->Caption->SetText("Unlock " + (*offered)->DisplayName);
    UnlockButton->Refresh();
}

void LevelSelectScene::ApplyHardModeLook(bool on) {
    BgHardMode.Apply(*Background, on);
    for (CategoryItem* tile : CategoryItems) tile->HardMode.Apply(on);
}

void LevelSelectScene::OnReRoll(bool startup) {
    GameManager& game = Game();
    // Input stays blocked while the new tiles land. An empty roll shows no tile, which is why that
    // case releases it below.
    game.BlockInput();
    // Clearing the kept rolls is what makes the next call roll again. It picks from the active
    // lists as last fetched; they are not read anew here.
    _randomCategories.clear();
    _randomHardmodeCategories.clear();
    const std::vector<CategoryData>& rolled = RolledForCurrentMode();
    PlaceTiles(static_cast<int>(rolled.size()));
    for (int i = 0; i < TileCount; ++i) {
        CategoryItem& tile = *CategoryItems[i];
        const bool shown = i < static_cast<int>(rolled.size());
        tile.SetActive(shown);
        if (shown) tile.ShowSlot(rolled[i], false);
    }
    // Nothing to land: no tile would give input back.
    if (rolled.empty()) {
        Engine::Log::Error("No active category to offer on the level selection");
        game.ReleaseInput();
    }
    AudioManager::Instance().Play(AudioManager::Names::Reroll_Categories, false);
    EventLogger::RerollClicked();
    NativeData::Instance().DeleteKey(PrefKeys::PASS_CATEGORY_UNLOCKED);
    if (!startup)
        Engine::Tween::DelayedCall(ReRollDialogDelay, [] {
            // The delayed call is linked to this scene's lifetime, and a re-roll made at startup
            // opens no dialog.
            Game().InvokeCustomDialog(CustomDialog::Location::RE_ROLL);
        })->SetLink(LifetimeToken());
}

void LevelSelectScene::OnCategoryClick(const CategoryData& categoryData) {
    AudioManager::Instance().Play(AudioManager::Names::Select_Category, false);
    Game().ShowGame(categoryData);
}

void LevelSelectScene::OnAutoRacing() {
    const auto& current = Game().LevelManager->CurrentCategory;
    if (!current) return;
    EventLogger::PlayAgainClicked();
    // Copied because the reference points into LevelManager's CurrentCategory, which could change
    // while the game is being started.
    const CategoryData category = *current;
    Game().ShowGame(category);
}

void LevelSelectScene::OnViewAllCategories() {
    EventLogger::ViewAllClicked();
    // A copy, so what is passed on does not hang on the kept roll, which Load and OnReRoll clear.
    const std::vector<CategoryData> rolled = RolledForCurrentMode();
    Game().ShowAllCategories(_activeCategories, rolled);
}

void LevelSelectScene::OnUnlockAvailableCategory() {
    CategoryManager* categories = Game().CategoryManager;
    if (!categories || !categories->AvailableToUnlockCatgory()) return;
    // Taken before the unlock, so the category to play is known whatever the manager's optional
    // holds afterwards.
    const CategoryData offered = *categories->AvailableToUnlockCatgory();
    categories->UnlockAvailableCategory();
    UnlockButton->SetActive(false);
    OnCategoryClick(offered);
}

void LevelSelectScene::AlterHardMode() {
    // A missing preference reads as off, so the first tap switches hard mode on. The categories on
    // the tiles are not rolled again here; only their look changes.
    const bool on = !NativeData::Instance().GetKey<bool>(PrefKeys::PLAYING_HARD_MODE, false);
    ApplyHardModeLook(on);
    NativeData::Instance().SetKey(PrefKeys::PLAYING_HARD_MODE, on);
    AudioManager::Instance().Play(on ? AudioManager::Names::Hard_Mode_On : AudioManager::Names::Hard_Mode_Off, false);
    HardModeOn->SetActive(on);
    HardModeOff->SetActive(!on);
}

void LevelSelectScene::OnEnable() {
    // The badge is an extra: a standard exception from it is logged and the scene still opens.
    try {
        Badge->Show(this);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("The rank badge could not be shown on the level selection: ") + error.what());
    }
}

void LevelSelectScene::OnFocusEnable() {
    if (auto* topBar = Game().TopBarPanel) topBar->ShowAsDefault();
    Badge->SetTappable(true);
}

// The counterpart of OnFocusEnable: the badge reacts to taps only while the scene has the focus.
void LevelSelectScene::OnFocusDisable() { Badge->SetTappable(false); }
