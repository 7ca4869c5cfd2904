/*
 * Builds the strip of fields and buttons along the top of the canvas and switches it between its
 * three layouts. The constructor creates all the fields, notes and buttons once; a layout change
 * then only turns them on or off through ShowFields. Coin and gem numbers come from the wallet
 * through two count-ups, and Refresh, UpdateCoin and UpdateGem do nothing until Initialize has
 * run. The flag defaultLook_, set along with each layout, decides whether a tap on the coin or gem
 * field opens the store.
 */
#include "economy/TopBarPanel.h"

#include <sstream>

#include "economy/BalanceCountUp.h"
#include "economy/BalanceMilestones.h"
#include "economy/CurrencyOffers.h"
#include "economy/IconValue.h"
#include "economy/SafeArea.h"
#include "economy/Wallet.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "foundation/log/Debug.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/prefs/PrefConversionError.h"
#include "foundation/presets/Presets.h"
#include "play/StageManager.h"
#include "rewards/FreebieOptions.h"
#include "shell/GameManager.h"
#include "shell/MenuDialog.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

namespace {
// The row of fields sits on the middle of the bar's face (the picture's
// lower 20 units are its shadow).
constexpr float RowY = 12;
// Shared by the menu and close buttons, which no layout shows together.
constexpr float LeftControlX = -440;
constexpr float ControlSize = 120;
// Field slots: the timer left, the coins or stars in the middle, the gems right.
constexpr float LeftFieldX = -350;
constexpr float MiddleFieldX = -20;
constexpr float RightFieldX = 330;

// The returned pointer owns nothing: the field lives as long as the bar holds it as a child.
IconValue* AddField(Engine::Node& bar, const std::string& name, const std::string& icon, float x) {
    auto field = bar.AddNew<IconValue>(name, icon);
    field->anchoredPosition = {x, RowY};
    return field.get();
}

// A small round note at the top-right end of a field, hidden until needed.
Engine::Image* AddCircleNote(IconValue& field, const std::string& name) {
    auto note = Widgets::Picture(field, name, "Textures/UI/notify_dot", {IconValue::Width / 2 - 12, IconValue::Height / 2 - 4},
                                 {52, 52});
    // Stays hidden until UpdateCircleNote finds a freebie waiting.
    note->SetActive(false);
    return note.get();
}

// An invisible button over a whole field.
Engine::Button* AddFieldButton(IconValue& field, std::function<void()> onClick) {
    auto button = field.AddNew<Engine::Button>("StoreButton");
    button->StretchToParent();
    button->color = {1, 1, 1, 0};
    button->pressedScale = 1;
    button->AddListener(std::move(onClick));
    return button.get();
}

// Streams the number instead of using std::to_string, so a whole value logs as "1920" and not as
// "1920.000000".
std::string NumberText(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
}  // namespace

TopBarPanel::TopBarPanel() : Engine::Node("TopBarPanel") {
    // The anchors stretch the bar across its parent's width at the top edge, so the 0 in sizeDelta
    // means no width beyond the parent's, and the pivot makes the bar hang down from that edge.
    anchorMin = {0, 1};
    anchorMax = {1, 1};
    pivot = {0.5f, 1};
    sizeDelta = {0, BarHeight};
    anchoredPosition = {0, 0};

    auto background = AddNew<Engine::Image>("Background");
    background->StretchToParent();
    background->SetSprite("Textures/UI/topbar");
    background->drawMode = Engine::Image::DrawMode::Sliced;
    // Without the picture a flat violet fill keeps the fields on a visible bar.
    if (!background->GetSprite()) background->color = Style::Violet;

    TimerUI = AddField(*this, "TimerUI", "Textures/UI/timer_icon", LeftFieldX);
    // Stars and coins sit in the same slot, so a layout may switch on only one of the two.
    StarUI = AddField(*this, "StarUI", "Textures/UI/star_icon", MiddleFieldX);
    CoinUI = AddField(*this, "CoinUI", "Textures/UI/coin", MiddleFieldX);
    GemUI = AddField(*this, "GemUI", "Textures/UI/gem", RightFieldX);
    TimerUI->Value->SetText(TimeText(0));
    CircleCoinNoteUI = AddCircleNote(*CoinUI, "CircleCoinNoteUI");
    CircleGemNoteUI = AddCircleNote(*GemUI, "CircleGemNoteUI");

    // The dialog is looked up at the tap, so it need not exist yet when the bar is built; while
    // there is none, the tap does nothing.
    MenuButton = Widgets::IconButton(*this, "MenuButton", "Textures/UI/menu", {LeftControlX, RowY}, ControlSize, [] {
                     if (auto* dialog = GameManager::Instance()->MenuDialog) dialog->Show();
                 }).get();
    CloseButton = Widgets::IconButton(*this, "CloseButton", "Textures/UI/close", {LeftControlX, RowY}, ControlSize,
                                      [this] { OnStoreHide(); })
                      .get();

    // The coin field also shows in the store layout, with this button still on it, so the flag is
    // checked at each tap; otherwise a tap there would open the store a second time.
    CoinStoreButton = AddFieldButton(*CoinUI, [this] {
        if (defaultLook_) OnStoreShow();
    });
    // Gems show in all three layouts, so here the check also keeps a tap during a question from
    // opening the store.
    GemStoreButton = AddFieldButton(*GemUI, [this] {
        if (defaultLook_) OnStoreShow();
    });

    // Keeps the preset's address and not its number, so ShowAsGame shows the value the preset
    // holds at that moment.
    TimerPuzzlePreset = &Presets::Int("PuzzleTimerPreset");
    // Each count-up gets a function and not a number, so it can ask the wallet for the current
    // balance whenever it needs one. The fields must exist before this point.
    coinCount_ = std::make_unique<BalanceCountUp>(*CoinUI, [] { return Wallet::Balance(Currency::Coin); });
    gemCount_ = std::make_unique<BalanceCountUp>(*GemUI, [] { return Wallet::Balance(Currency::Gem); });

    // The same set as ShowAsDefault, matching defaultLook_'s starting value, but the bar itself
    // stays hidden until a layout method shows it. All six pointers must be set by now, as
    // ShowFields uses them unchecked.
    ShowFields(false, false, true, true, true, false);
    SetActive(false);
    // Has to follow the zeroing of anchoredPosition above, which would undo the shift.
    ApplySafeArea(SafeArea::Current());
}

// Defined here because the header only forward-declares BalanceCountUp, and unique_ptr needs the
// complete type to delete it.
TopBarPanel::~TopBarPanel() = default;

void TopBarPanel::Initialize() {
    // Set first, because Refresh returns early while the flag is false.
    initialized_ = true;
    Refresh();
}

// Checks no milestones, unlike UpdateCoin and UpdateGem, so merely showing a balance again logs
// none.
void TopBarPanel::Refresh() {
    if (!initialized_) return;
    coinCount_->ShowBalanceNow();
    gemCount_->ShowBalanceNow();
}

// A call before Initialize is dropped, which loses no number, since Initialize shows the balance
// of that time. The milestone check takes the wallet's balance, because the number on screen may
// still be counting towards it.
void TopBarPanel::UpdateCoin() {
    if (!initialized_) return;
    coinCount_->CountToBalance();
    BalanceMilestones::Check(Currency::Coin, Wallet::Balance(Currency::Coin));
}

void TopBarPanel::UpdateGem() {
    if (!initialized_) return;
    gemCount_->CountToBalance();
    BalanceMilestones::Check(Currency::Gem, Wallet::Balance(Currency::Gem));
}

void TopBarPanel::UpdateStar() {
    auto* game = GameManager::Instance();
    // Without a game or a stage manager the field reads 0. No initialized_ check is needed, as the
    // stars do not come from the player record.
    const int stars = game && game->StageManager ? game->StageManager->TotalScore() : 0;
    StarUI->SetNumber(stars);
}

// Sets all six on every call, so nothing is left over from the layout before. The flags go by
// position; swapping two at a call still compiles.
void TopBarPanel::ShowFields(bool timer, bool stars, bool coins, bool gems, bool menu, bool close) {
    TimerUI->SetActive(timer);
    StarUI->SetActive(stars);
    CoinUI->SetActive(coins);
    GemUI->SetActive(gems);
    MenuButton->SetActive(menu);
    CloseButton->SetActive(close);
}

void TopBarPanel::ShowAsGame() {
    ShowFields(true, true, false, true, false, false);
    defaultLook_ = false;
    // Until the countdown starts the question's whole time shows, not "0:00"
    // (which reads as time already up while the answers come in).
    TimerUI->Value->SetText(TimeText(TimerPuzzlePreset ? TimerPuzzlePreset->Value : 20));
    // The star field shows only in this layout, so its number is brought up to date on entering
    // it.
    UpdateStar();
    SetActive(true);
}

void TopBarPanel::ShowAsDefault() {
    ShowFields(false, false, true, true, true, false);
    defaultLook_ = true;
    SetActive(true);
}

void TopBarPanel::ShowAsStore() {
    ShowFields(false, false, true, true, false, true);
    defaultLook_ = false;
    SetActive(true);
}

void TopBarPanel::OnStoreShow() {
    ShowAsStore();
    CurrencyOffers::OpenStore();
}

// Goes back to the default layout whichever one was up before, as no earlier layout is remembered.
void TopBarPanel::OnStoreHide() {
    CurrencyOffers::CloseStore();
    ShowAsDefault();
}

void TopBarPanel::UpdateCircleNote() {
    bool waiting = false;
    try {
        // A stored value that cannot be converted throws before `waiting` is assigned, so it stays
        // false and both notes are switched off below.
        const int option = NativeData::Instance().GetKey<int>(PrefKeys::FREEBIE_OPTION, 0);
        waiting = option == static_cast<int>(FreebieOptions::FREE_GEMS) ||
                  option == static_cast<int>(FreebieOptions::FREE_COINS);
    } catch (const PrefConversionError& error) {
        Engine::Log::Error(std::string("The stored freebie option is unreadable (") + error.what() +
                           "); the circle notes stay hidden");
    }
    // One flag drives both notes: a waiting gem freebie marks the coin field too, and the reverse.
    CircleCoinNoteUI->SetActive(waiting);
    CircleGemNoteUI->SetActive(waiting);
}

void TopBarPanel::FormatTime(int countdownValue) { TimerUI->Value->SetText(TimeText(countdownValue)); }

// Values below 0 read "0:00". Minutes are not carried into hours: 125 gives 2 and 5, so "2:05",
// and 3600 reads "60:00".
std::string TopBarPanel::TimeText(int countdownValue) {
    const int seconds = countdownValue > 0 ? countdownValue : 0;
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

void TopBarPanel::ApplySafeArea(const SafeArea& area) {
    if (!area.AppliesToPlayer) return;
    Debug::Log("==> " + NumberText(area.ScreenHeight) + ", " + NumberText(area.ResolutionHeight) + ", " +
               NumberText(area.Height) + ", " + NumberText(area.LowerEdge) + " " +
               NumberText(area.Height + area.LowerEdge));
    // Leaves the bar where it stands when there is nothing to clear, and keeps a zero screen
    // height out of the division below.
    if (area.LowerEdge <= 0 || area.ScreenHeight <= 0) return;
    // The safe area is measured in screen pixels; the bar moves in canvas units.
    const float canvasUnitsPerPixel = static_cast<float>(Engine::Renderer::CanvasHeight) / area.ScreenHeight;
    // Assigned and not added, so repeated calls do not push the bar further down. With a canvas
    // 1920 high on a 2400-pixel screen the factor is 0.8, and a lower edge of 60 pixels gives y =
    // -48.
    anchoredPosition.y = -area.LowerEdge * canvasUnitsPerPixel;
}
