/*
 * Builds the bingo screen once and refills it from the category manager's BingoArray at each Load.
 * The constructor makes the fixed parts, all lines and price buttons hidden, and the first Load
 * adds the cells. Cells report taps and opened chests through class-wide handler lists, which this
 * scene joins in OnEnable and leaves in OnDisable. A solved board leads from Load to ShowLine and
 * OnChestOpened, which offers a new board; each way of paying ends in OnRerollClick, which loads
 * again. The reroll flag set there decides which way close leaves.
 */
#include "bingo/BingoRewardScene.h"

#include <exception>

#include "bingo/BingoCatCell.h"
#include "bingo/BingoCatPlayDialog.h"
#include "bingo/BingoDay.h"
#include "bingo/BingoPool.h"
#include "content/CategoryManager.h"
#include "economy/CoinButtonActivity.h"
#include "engine/core/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "engine/time/Clock.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/presets/Presets.h"
#include "offers/AdButtonActivity.h"
#include "offers/AdvertManager.h"
#include "play/CategorySelectScene.h"
#include "play/GemPriceButton.h"
#include "play/LevelSelectScene.h"
#include "services/EventLogger.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/Style.h"
#include "shell/Widgets.h"
#include "shell/scenes/HomeScene.h"
#include "shell/audio/AudioManager.h"

HandlerList BingoRewardScene::OnRerollDone;

namespace {
constexpr float SlideSeconds = 0.25f;
// 188 * 5 - 30 = 910 units, 15 short of the grid's pitch square at each end.
constexpr float LineLength = BingoRewardScene::CellPitch * 5 - 30;
constexpr float LineThickness = 26;
constexpr Engine::Color LineColor{0xFF / 255.0f, 0x4F / 255.0f, 0xA3 / 255.0f, 0.85f};
constexpr Engine::Vec2 PriceButtonSize{560, 150};
constexpr float RerollY = -650;

// Column 2 is the centre: column 0 lies at -376 and column 4 at 376.
float ColumnX(int col) { return (col - 2) * BingoRewardScene::CellPitch; }
// Row 0 is the top one, at 14 + 376 = 390; row 4 lies at -362.
float RowY(int row) { return BingoRewardScene::BoardY + (2 - row) * BingoRewardScene::CellPitch; }

// Makes a hidden overlay bar. The caller gets a bare pointer, so it counts on the parent node
// keeping the bar alive.
Engine::Image* Line(Engine::Node& parent, const std::string& name, float length, float rotation) {
    auto line = parent.AddNew<Engine::Image>(name);
    line->sizeDelta = {length, LineThickness};
    line->color = LineColor;
    line->rotation = rotation;
    line->SetActive(false);
    return line.get();
}

GameManager& Game() { return *GameManager::Instance(); }
}  // namespace

BingoRewardScene::BingoRewardScene() : Transitionable("BingoRewardScene") {
    AddBackground("Textures/bg/main_bg");
    AddTitle("Title", "Daily Bingo", 660);
    Widgets::IconButton(*this, "CloseButton", "Textures/UI/back", {-440, 660}, 120, [this] { close(); });

    const std::string letters = "BINGO";
    for (int col = 0; col < 5; ++col) {
        auto letter = Widgets::Label(*this, std::string("Letter") + letters[col], std::string(1, letters[col]),
                                     {ColumnX(col), RowY(0) + 130}, {120, 90}, Style::HeadingSize, true);
        letter->shadowColor = Style::TextShadow;
    }
    auto board = AddNew<Engine::Node>("BoardUI");
    board->sizeDelta = {CellPitch * 5, CellPitch * 5};
    BoardUI = board.get();

    // A square's diagonal is its side times the root of two: 910 becomes about 1287.
    const float diagonal = LineLength * 1.4142f;
    HorizontalLine = Line(*this, "HorizontalLine", LineLength, 0);
    VerticalLine = Line(*this, "VerticalLine", LineLength, 90);
    DiagonalLeftLine = Line(*this, "DiagonalLeftLine", diagonal, -45);
    DiagonalRightLine = Line(*this, "DiagonalRightLine", diagonal, 45);
    // Each diagonal has one possible place, so it is set here for good; ShowLine moves the other
    // two lines to their row or column.
    DiagonalLeftLine->anchoredPosition = DiagonalRightLine->anchoredPosition = {0, BoardY};

    auto none = Widgets::Label(*this, "NoBoardText", "No board today: the open categories have too few questions left.",
                               {0, BoardY}, {860, 300}, Style::BodySize, true);
    none->shadowColor = Style::TextShadow;
    none->SetActive(false);
    NoBoardText = none.get();

    BuildRerollOption();

    auto dialog = AddNew<::BingoCatPlayDialog>();
    BingoCatPlayDialog = dialog.get();
}

// The handlers capture this scene and the lists they sit in are class-wide, so they must be
// removed before the scene is gone. Inside a destructor the call runs this class's own OnDisable.
BingoRewardScene::~BingoRewardScene() { OnDisable(); }

// Builds the offer panel with four price buttons at the same spot. OnChestOpened shows at most one
// of them, picked by the preset price type, so they never cover each other.
void BingoRewardScene::BuildRerollOption() {
    auto panel = Widgets::Picture(*this, "RerollOption", "Textures/UI/card", {0, RerollY}, {900, 380});
    panel->drawMode = Engine::Image::DrawMode::Sliced;
    panel->preserveAspect = false;
    RerollOption = panel.get();
    auto caption = Widgets::Label(*panel, "Caption", "Take a new board now, or wait for 00:00 UTC:", {0, 130}, {820, 60},
                                  Style::CaptionSize, true);
    caption->color = Style::TextDark;
    auto timer = Widgets::Label(*panel, "RerollTimerTxt", "", {0, 76}, {820, 60}, Style::BodySize, true);
    timer->color = Style::Accent;
    RerollTimerTxt = timer.get();

    constexpr Engine::Vec2 at{0, -70};
    auto coin = Widgets::LabelButton(*panel, "RerollCOINButton", "", at, PriceButtonSize, "Textures/UI/button_coin");
    Widgets::Picture(*coin, "Coin", "Textures/UI/coin", {-PriceButtonSize.x / 2 + 80, 6}, {80, 80});
    CoinButtonActivity::Attach(*coin, Presets::Int("RerollBingoCost"), Widgets::ButtonLabel(*coin))->OnSuccess =
        [this] { OnRerollClick(); };
    RerollCOINButton = coin.get();

    auto gem = panel->Add(std::make_shared<GemPriceButton>("RerollGEMButton", Presets::Int("RerollBingoCost"),
                                                           "New board", "", PriceButtonSize));
    gem->anchoredPosition = at;
    gem->OnBought([this] { OnRerollClick(); });
    RerollGEMButton = gem.get();

    auto video = Widgets::LabelButton(*panel, "RerollADButton", "Watch a video", at, PriceButtonSize,
                                      "Textures/UI/button_secondary");
    // Kept in a member because its callbacks are needed long after this function returns.
    videoActivity_ = std::make_unique<AdButtonActivity>(*video, RerollPlacement);
    videoActivity_->OnSuccess = [this] { OnRerollClick(); };
    videoActivity_->OnFail = [this] { RefreshVideoButton(); };
    Widgets::Picture(*video, "Video", "Textures/UI/video", {-PriceButtonSize.x / 2 + 80, 6}, {80, 80});
    RerollADButton = video.get();

    RerollFREEButton = Widgets::LabelButton(*panel, "RerollFREEButton", "New board", at, PriceButtonSize,
                                            "Textures/UI/button_primary", [this] { OnRerollClick(); })
                           .get();
    panel->SetActive(false);
}

void BingoRewardScene::OnEnable() {
    // An id of 0 means not registered, so a second OnEnable in a row adds no second handler.
    if (!categoryListener_)
        categoryListener_ = BingoCatCell::OnCategoryClick.Add([this](const BingoCellData& cell) { OnCategoryClick(cell); });
    if (!chestListener_) chestListener_ = BingoCatCell::OnChestOpened.Add([this] { OnChestOpened(); });
}

void BingoRewardScene::OnDisable() {
    if (categoryListener_) BingoCatCell::OnCategoryClick.Remove(categoryListener_);
    if (chestListener_) BingoCatCell::OnChestOpened.Remove(chestListener_);
    // Back to 0, so the next OnEnable registers again and the destructor's extra call removes
    // nothing.
    categoryListener_ = chestListener_ = 0;
}

// Clears what the last showing left behind, then draws the current board. It also serves as the
// redraw after a reroll, so it must work on a screen that is already visible.
void BingoRewardScene::Load(Transitionable* scene) {
    _scene = scene;
    // Lets close work again after an earlier slide away.
    leaving_ = false;
    HorizontalLine->SetActive(false);
    VerticalLine->SetActive(false);
    DiagonalLeftLine->SetActive(false);
    DiagonalRightLine->SetActive(false);
    RerollOption->SetActive(false);
    BingoCatPlayDialog->SetActive(false);

    // The cells are made at the first Load and reused later. They are named row by row: row 2,
    // column 3 is "13".
    if (_board.empty()) {
        for (int row = 0; row < 5; ++row) {
            _board.emplace_back();
            for (int col = 0; col < 5; ++col) {
                auto cell = BoardUI->AddNew<BingoCatCell>(std::to_string(row * 5 + col));
                cell->anchoredPosition = {ColumnX(col), RowY(row)};
                _board.back().push_back(cell.get());
            }
        }
    }
    const BingoBoard& board = Game().CategoryManager->BingoArray;
    // Only the number of rows is tested; each row must hold five cells, as the loops below index
    // them.
    const bool hasBoard = board.size() == 5;
    BoardUI->SetActive(hasBoard);
    NoBoardText->SetActive(!hasBoard);
    if (!hasBoard) return;

    NativeData& prefs = NativeData::Instance();
    const bool solved = prefs.GetKey<bool>(PrefKeys::BINGO_COMPLETE, false);
    const std::string justSolved = prefs.GetKey<std::string>(PrefKeys::BINGO_CELL, std::string());
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col) _board[row][col]->Load(board[row][col], solved, justSolved);
    // The just-solved cell is passed on for one Load; cleared here, a later Load does not announce
    // it again.
    prefs.SetKey(PrefKeys::BINGO_CELL, std::string());
    if (!solved) return;
    ShowLine();
    // The last chest may have been opened on an earlier visit, when no new chest event will come,
    // so the offer is checked here too.
    OnChestOpened();
}

// Works out the line from its two ends. Cells are collected row by row from the top, so front is
// the topmost, leftmost selected cell and back the last one in reading order.
void BingoRewardScene::ShowLine() {
    const BingoBoard& board = Game().CategoryManager->BingoArray;
    std::vector<const BingoCellData*> selected;
    for (const auto& row : board)
        for (const BingoCellData& cell : row)
            if (cell.Selected) selected.push_back(&cell);
    // Two ends are needed to tell a direction.
    if (selected.size() < 2) return;
    const BingoCellData& first = *selected.front();
    const BingoCellData& last = *selected.back();
    // Ends at row 0, column 2 and row 4, column 2 differ in row but share the column, so the
    // vertical bar goes to x = 0. Ends that fit none of the four cases show no line.
    if (first.Row == last.Row) {
        HorizontalLine->anchoredPosition = {0, RowY(first.Row)};
        HorizontalLine->SetActive(true);
    } else if (first.Col == last.Col) {
        VerticalLine->anchoredPosition = {ColumnX(first.Col), BoardY};
        VerticalLine->SetActive(true);
    } else if (first.Col == 0 && last.Col == 4) {
        DiagonalLeftLine->SetActive(true);
    } else if (first.Col == 4 && last.Col == 0) {
        DiagonalRightLine->SetActive(true);
    }
}

// Passes the stored scene again, so close still returns to the same screen.
void BingoRewardScene::ReLoad() {
    if (ActiveInHierarchy()) Load(_scene);
}

void BingoRewardScene::OnCategoryClick(const BingoCellData& cell) { BingoCatPlayDialog->Show(cell); }

void BingoRewardScene::OnChestOpened() {
    const BingoBoard& board = Game().CategoryManager->BingoArray;
    // One completed cell with a closed chest holds the offer back; cells not completed do not
    // count.
    for (const auto& row : board)
        for (const BingoCellData& cell : row)
            if (cell.Completed && !cell.ChestOpened) return;
    // Set once for each check; Update does not count it down.
    RerollTimerTxt->SetText(BingoDay::UntilMidnight(Engine::Clock::Instance().UtcNow()));
    RerollOption->SetActive(true);
    // All four are hidden first, as an earlier call may have shown one under another price type.
    RerollADButton->SetActive(false);
    RerollCOINButton->SetActive(false);
    RerollGEMButton->SetActive(false);
    RerollFREEButton->SetActive(false);
    // No board is sold that the open categories could not fill.
    if (BingoPool::Fill(Game().CategoryManager->GetActiveCategories(false)).empty()) {
        // The text was written afresh above, so repeated calls do not pile up this suffix.
        RerollTimerTxt->SetText(RerollTimerTxt->GetText() + " (too few questions left for a new board)");
        return;
    }
    // An unknown type matches no branch: the panel then shows the time to wait and no button.
    const std::string type = Presets::Str("RerollBingoCostType").Value;
    if (type == "coin") RerollCOINButton->SetActive(true);
    else if (type == "gem") RerollGEMButton->SetActive(true);
    else if (type == "ad") RerollADButton->SetActive(true);
    else if (type == "free") RerollFREEButton->SetActive(true);
    RefreshVideoButton();
}

// Without an advert manager the button counts as not ready: it stays visible but cannot be
// pressed.
void BingoRewardScene::RefreshVideoButton() {
    const bool ready = AdvertManager::Instance && AdvertManager::Instance->IsRewardedVideoAvailable();
    RerollADButton->interactable = ready;
    Widgets::ButtonLabel(*RerollADButton)->SetText(ready ? "Watch a video" : "No video right now");
}

void BingoRewardScene::Update(float deltaSeconds) {
    (void)deltaSeconds;
    // Asked again at each update while the button shows, since a video can become available or run
    // out meanwhile.
    if (RerollADButton->ActiveInHierarchy()) RefreshVideoButton();
}

// The common end of all four ways to pay. An exception is logged here and does not reach the
// button or payment callback that made the call.
void BingoRewardScene::OnRerollClick() {
    try {
        if (RerollFREEButton->ActiveInHierarchy())
            AudioManager::Instance().Play(AudioManager::Names::General_Button_Click, false);
        // The order matters: the board is replaced first, then drawn, and listeners are told last,
        // because BingoThumb redraws from BingoArray when OnRerollDone is raised. A throw on the
        // way skips the remaining steps.
        Game().CategoryManager->CreateBingoBoard();
        Load(_scene);
        _rerollDone = true;
        EventLogger::BingoReroll(Presets::Str("RerollBingoCostType").Value, Presets::Int("RerollBingoCost").Value);
        OnRerollDone.Raise();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Taking a new bingo board failed: ") + error.what());
    }
}

// Returns to the screen given to Load, or to the home scene when that was null.
void BingoRewardScene::close() {
    if (leaving_) return;
    leaving_ = true;
    GameManager& game = Game();
    SceneManager& scenes = *game.SceneManager;
    Transitionable* back = _scene ? _scene : static_cast<Transitionable*>(scenes.HomeScene);
    const bool toLevelSelect = back == scenes.LevelSelectScene;
    const bool toSelection = toLevelSelect || back == static_cast<Transitionable*>(scenes.CategorySelectScene);
    // Copied before the member is cleared, so one reroll affects one close only.
    const bool rerolled = _rerollDone;
    _rerollDone = false;
    if (toSelection && rerolled) {
        // The new board can change which categories are active, so the list is refreshed before
        // level select shows. A visit that began on category select ends there as well, but
        // without the lobby dialog.
        scenes.LevelSelectScene->UpdateActiveCategories();
        game.ShowLevelSelect([toLevelSelect] {
            if (toLevelSelect) GameManager::Instance()->InvokeCustomDialog(CustomDialog::Location::LOBBY_RETURN);
        });
        return;
    }
    // This screen leaves to the right while the other comes in from the left. The closing callback
    // captures a plain bool, so it does not depend on this scene.
    scenes.TransitionFromTo(
        TransParam(this, TransitionType::CENTER_TO_RIGHT, 0, SlideSeconds, nullptr, nullptr),
        TransParam(back, TransitionType::LEFT_TO_CENTER, 0, SlideSeconds, nullptr, [toLevelSelect] {
            if (toLevelSelect) GameManager::Instance()->InvokeCustomDialog(CustomDialog::Location::LOBBY_RETURN);
        }));
    AudioManager::Instance().Play(AudioManager::Names::Dialog_Appear, false);
}
