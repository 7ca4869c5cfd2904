/*
 * Builds one panel that can present different remote dialogs, keeps a copy of the dialog it was
 * filled from and pays out that dialog's gift. Load must run before Show, because Show checks the
 * limits of the stored copy. The action button leads to Grant, directly for a free gift or from
 * the reward callback of a video, and Grant hides the panel and calls GiveReward. Currency goes
 * into the player record first; then icons fly to the top bar with input blocked until the last
 * flight ends. granted_ and videoRunning_ stop repeated clicks from paying twice or starting a
 * second video.
 */
#include "offers/ModulerCustomDialog.h"

#include <functional>

#include "bingo/BingoRewardScene.h"
#include "economy/EarnItemManager.h"
#include "economy/IconValue.h"
#include "economy/TopBarPanel.h"
#include "economy/WorldSpace.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "engine/time/Clock.h"
#include "foundation/log/Debug.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/save/StorageManager.h"
#include "foundation/session/Session.h"
#include "offers/AdvertManager.h"
#include "offers/CustomDialogImpressions.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

namespace {
constexpr Engine::Vec2 PanelSize{900, 1180};
constexpr float RewardY = 120;
// These ids select the counter in FlyToCounter, where anything but CoinImage counts as gems, and
// are also handed to EarnItemManager::Show as the picture to fly.
constexpr int CoinImage = 1;
constexpr int GemImage = 2;

// A number label under a reward picture.
Engine::Text* AddAmount(Engine::Node& parent, const std::string& name, Engine::Vec2 position) {
    auto text = Widgets::Label(parent, name, "0", position, {360, 90}, Style::NumberSize, true);
    text->color = Style::TextDark;
    // The pointer does not own the label; it stays valid only as long as the parent node keeps the
    // label.
    return text.get();
}

// Adds the amount to the record and saves it at once, before anything is
// shown, so a kill while the icons fly keeps the gift.
void Credit(int coins, int gems) {
    auto* game = GameManager::Instance();
    if (!game || !game->StorageManager) {
        Debug::LogError("A remote dialog gift has no player record to go into; nothing is given");
        return;
    }
    game->StorageManager->GameData.Coin += coins;
    game->StorageManager->GameData.Gem += gems;
    // The balance in memory is already raised here, so a failed save takes nothing back from the
    // player.
    if (!game->StorageManager->SaveData()) {
        Debug::LogError("The remote dialog gift could not be saved; it is kept for the next save");
        return;
    }
    Debug::Log("Remote dialog gift of " + std::to_string(coins) + " coins and " + std::to_string(gems) +
               " gems credited and saved");
}

// Flies `count` icons of `image` from the screen centre into the top bar's
// counter, then refreshes that counter and runs `done`. With nothing to fly
// (no pool, no top bar, no icons) the counter is refreshed at once.
void FlyToCounter(int image, int count, std::function<void()> done) {
    auto* game = GameManager::Instance();
    TopBarPanel* bar = game ? game->TopBarPanel : nullptr;
    EarnItemManager* items = game ? game->EarnItemManager : nullptr;
    // The manager and top bar are looked up again inside the callback, because it may run after
    // the flight, when the pointers taken above could be stale.
    auto refresh = [image, done = std::move(done)] {
        auto* g = GameManager::Instance();
        if (g && g->TopBarPanel) {
            if (image == CoinImage) g->TopBarPanel->UpdateCoin();
            else g->TopBarPanel->UpdateGem();
        }
        if (done) done();
    };
    IconValue* counter = bar ? (image == CoinImage ? bar->CoinUI : bar->GemUI) : nullptr;
    if (!items || !counter || count <= 0) {
        // Here `done` runs before FlyToCounter returns, so callers must have everything `done`
        // relies on in place before the call.
        refresh();
        return;
    }
    items->SetUp(0.5f, 1.0f, 0.5f, 1.0f);
    items->Show(image, Engine::Vec2{0, 0}, WorldSpace::PositionOf(*counter->Icon), count, nullptr, std::move(refresh));
}

// Counterpart of the BlockInput calls in GiveReward; it runs when the last flight has landed.
void ReleaseInput() {
    if (auto* game = GameManager::Instance()) game->ReleaseInput();
}
}  // namespace

ModulerCustomDialog::ModulerCustomDialog() : CustomBaseDialog("ModulerCustomDialog", PanelSize) {
    auto title = Widgets::Label(*Content, "Title", "", {0, 470}, {720, 150}, Style::HeadingSize, true);
    title->color = Style::TextDark;
    title->bestFit = true;
    TitleText = title.get();

    // The reward displays all occupy the same spot and start switched off; Load switches on the
    // one that fits the dialog. The raw pointers kept here refer to nodes held by the scene tree.
    auto gems = AddRewardDisplay("GemsObj");
    Widgets::Picture(*gems, "Icon", "Textures/UI/dialog_gem", {0, 60}, {260, 260});
    GemsValue = AddAmount(*gems, "Value", {0, -130});
    GemsObj = gems;
    auto coins = AddRewardDisplay("CoinsObj");
    Widgets::Picture(*coins, "Icon", "Textures/UI/dialog_coin", {0, 60}, {260, 260});
    CoinsValue = AddAmount(*coins, "Value", {0, -130});
    CoinsObj = coins;
    ChestObj = AddRewardDisplay("ChestObj");
    Widgets::Picture(*ChestObj, "Icon", "Textures/UI/chests/gold/0", {0, 20}, {340, 340});
    BingoObj = AddRewardDisplay("BingoObj");
    Widgets::Picture(*BingoObj, "Icon", "Textures/UI/bingo_cell_done", {0, 40}, {260, 260});
    auto twice = Widgets::Label(*BingoObj, "Twice", "x2", {120, -90}, {200, 110}, Style::TitleSize, true);
    twice->color = Engine::Color::FromRgb(0xE41A6C);
    auto mix = AddRewardDisplay("MixObj");
    Widgets::Picture(*mix, "CoinIcon", "Textures/UI/dialog_coin", {-170, 60}, {220, 220});
    MixCoinsValue = AddAmount(*mix, "CoinsValue", {-170, -110});
    Widgets::Picture(*mix, "GemIcon", "Textures/UI/dialog_gem", {170, 60}, {220, 220});
    MixGemsValue = AddAmount(*mix, "GemsValue", {170, -110});
    MixObj = mix;
    Special_1_Obj = AddRewardDisplay("Special_1_Obj");
    Widgets::Picture(*Special_1_Obj, "Icon", "Textures/UI/gift", {0, 40}, {360, 360});
    Special_2_Obj = AddRewardDisplay("Special_2_Obj");
    Widgets::Picture(*Special_2_Obj, "Icon", "Textures/UI/chests/purple/0", {0, 40}, {380, 380});

    auto body = Widgets::Label(*Content, "Body", "", {0, -230}, {760, 220}, Style::BodySize);
    body->color = Style::TextDark;
    body->bestFit = true;
    BodyText = body.get();

    auto action = Widgets::LabelButton(*Content, "ActionButton", "", {0, -440}, {560, 150},
                                       "Textures/UI/button_primary", [this] { OnActionButtonClicked(); });
    ActionButton = action.get();
    ActionText = Widgets::ButtonLabel(*action);

    auto close = Widgets::IconButton(*Content, "CloseButton", "Textures/UI/close", {0, 0}, 110, [this] { Hide(); });
    // Both anchors sit on the panel's upper right corner, so the offset below is measured from
    // there and replaces the {0, 0} given above.
    close->anchorMin = close->anchorMax = {1, 1};
    close->anchoredPosition = {-60, -60};
    CloseButton = close.get();
}

Engine::Node* ModulerCustomDialog::AddRewardDisplay(const std::string& name) {
    auto display = Content->AddNew<Engine::Node>(name);
    display->sizeDelta = {700, 520};
    display->anchoredPosition = {0, RewardY};
    display->SetActive(false);
    return display.get();
}

void ModulerCustomDialog::Load(const CustomDialog::Dialog& dialog) {
    // A copy is kept because Show, the video callbacks and GiveReward read it long after this
    // call.
    dialog_ = dialog;
    // The panel is reused, so both flags are reset; a granted_ left over from the previous dialog
    // would make the new action button dead.
    granted_ = false;
    videoRunning_ = false;
    using T = CustomDialog::Type;
    // The two special types have no title; their header text is ignored.
    const bool special = dialog.type == T::SPECIAL_1 || dialog.type == T::SPECIAL_2;
    TitleText->SetActive(!special);
    if (!special) TitleText->SetText(ColorText(dialog.header.text, dialog.header.customColor, dialog.header.customString));
    BodyText->SetText(ColorText(dialog.subText.text, dialog.subText.customColor, dialog.subText.customString));
    if (ActionText) ActionText->SetText(dialog.callToActionButton.label);
    // Set on each Load, which also undoes the close button that a video ending without a reward
    // may have forced visible.
    CloseButton->SetActive(dialog.showExitButton);

    // Everything is switched off first, since the previous dialog's display would otherwise stay
    // visible beneath the new one.
    for (Engine::Node* display : {GemsObj, CoinsObj, ChestObj, BingoObj, MixObj, Special_1_Obj, Special_2_Obj})
        display->SetActive(false);
    switch (dialog.type) {
    case T::GEMS:
        GemsObj->SetActive(true);
        GemsValue->SetText(std::to_string(dialog.currencyCount.gems));
        break;
    case T::COINS:
        CoinsObj->SetActive(true);
        CoinsValue->SetText(std::to_string(dialog.currencyCount.coins));
        break;
    case T::BINGO: BingoObj->SetActive(true); break;
    case T::SPECIAL_1: Special_1_Obj->SetActive(true); break;
    case T::SPECIAL_2: Special_2_Obj->SetActive(true); break;
    case T::CURRENCY_COMBO:
        MixObj->SetActive(true);
        MixGemsValue->SetText(std::to_string(dialog.currencyCount.gems));
        MixCoinsValue->SetText(std::to_string(dialog.currencyCount.coins));
        break;
    case T::CHESTS: break;
    }
}

bool ModulerCustomDialog::Show() {
    auto* game = GameManager::Instance();
    // A player at level 0, or one without a record, is turned away before CountView, so the
    // refused attempt does not reach the impression limits.
    if (!game || !game->StorageManager || game->StorageManager->GameData.Level == 0) return false;
    if (!CustomDialogImpressions::CountView(dialog_, NativeData::Instance(), Engine::Clock::Instance().UtcNow(),
                                            Session::id))
        return false;
    CustomBaseDialog::Show();
    Debug::Log("Remote dialog " + dialog_.idStr() + " shown");
    return true;
}

void ModulerCustomDialog::OnActionButtonClicked() {
    // Ignores clicks on a closed view, after the gift has been granted, or while a video is still
    // running.
    if (!IsOpen() || granted_ || videoRunning_) return;
    if (dialog_.callToActionButton.type == CustomDialog::ActionType::FREE) {
        Grant();
        return;
    }
    if (!AdvertManager::Instance) {
        Debug::LogError("No video service; the remote dialog stays open");
        return;
    }
    // Set before the call, because a callback may run inside it; set afterwards, the flag could
    // stay true and block the button.
    videoRunning_ = true;
    // The video can outlast the panel, so the callbacks hold a weak reference and do nothing once
    // the panel is gone.
    std::weak_ptr<Engine::Node> weak = weak_from_this();
    AdvertManager::Instance->ShowRewardedAd(
        dialog_.idStr(),
        [weak] {
            if (auto self = std::static_pointer_cast<ModulerCustomDialog>(weak.lock())) self->Grant();
        },
        [weak] {
            auto self = std::static_pointer_cast<ModulerCustomDialog>(weak.lock());
            if (!self) return;
            // Lets the player press the action button again after a video that gave no reward.
            self->videoRunning_ = false;
            // Without a video and without a close button the overlay would
            // hold the player for good, so the way out is shown.
            if (!self->granted_) self->CloseButton->SetActive(true);
        });
}

void ModulerCustomDialog::Grant() {
    if (granted_) return;
    // Marked before anything else happens, so a second call, whether from a click or a callback,
    // returns without paying.
    granted_ = true;
    Hide();
    GiveReward();
}

// Pays each time it is called; the once-only check is in Grant. Each currency case keeps the same
// order: credit, block input, fly.
void ModulerCustomDialog::GiveReward() {
    const int coins = dialog_.currencyCount.coins;
    const int gems = dialog_.currencyCount.gems;
    auto* game = GameManager::Instance();
    const auto arrived = [] {
        Debug::Log("Remote dialog gift has arrived");
        ReleaseInput();
    };
    switch (dialog_.type) {
    case CustomDialog::Type::GEMS:
        Credit(0, gems);
        // Blocking must come before the flight. With 0 gems FlyToCounter runs `arrived` at once,
        // and a block placed after it would never be released.
        if (game) game->BlockInput();
        FlyToCounter(GemImage, gems, arrived);
        break;
    case CustomDialog::Type::COINS:
    case CustomDialog::Type::SPECIAL_1:
    case CustomDialog::Type::SPECIAL_2:
        // The special types pay coins only; a gem count in such a dialog is not credited.
        Credit(coins, 0);
        if (game) game->BlockInput();
        FlyToCounter(CoinImage, coins, arrived);
        break;
    case CustomDialog::Type::CURRENCY_COMBO:
        // Both amounts go into one save before either flight, so an interrupted animation loses
        // neither.
        Credit(coins, gems);
        if (game) game->BlockInput();
        // The flights are chained, and only the gem flight carries `arrived`, so input is released
        // once. With 50 coins and 0 gems, the coins fly, then the gem counter refreshes and input
        // returns immediately.
        FlyToCounter(CoinImage, coins, [gems, arrived] { FlyToCounter(GemImage, gems, arrived); });
        break;
    case CustomDialog::Type::BINGO:
        // The key is stored even when no bingo scene exists; the reload is only for a scene that
        // is already there.
        NativeData::Instance().SetKey(PrefKeys::BINGO_X2, true);
        if (game && game->SceneManager && game->SceneManager->BingoRewardScene)
            game->SceneManager->BingoRewardScene->ReLoad();
        break;
    case CustomDialog::Type::CHESTS: break;
    }
}

std::string ModulerCustomDialog::ColorText(const std::string& str, const std::string& color,
                                           const std::vector<std::string>& array) {
    // `color` acts purely as a switch: any non-empty value turns highlighting on, but the tag uses
    // HighlightColor.
    if (color.empty()) return str;
    // The text as pieces, each plain or already highlighted; a later word is
    // looked for only in plain pieces, so it never lands inside a tag.
    struct Piece {
        std::string text;
        bool highlighted;
    };
    // For "Get 20 gems" with the words "20" and "gems", the first pass gives "Get ", [20], " gems"
    // and the second splits the last piece into " ", [gems]. Earlier words win: after "20" is
    // taken, "20 gems" is no longer found.
    std::vector<Piece> pieces{{str, false}};
    for (const std::string& word : array) {
        // An empty word would match at every position without moving `start` forward, and the
        // search below would never end.
        if (word.empty()) continue;
        std::vector<Piece> next;
        for (Piece& piece : pieces) {
            if (piece.highlighted) {
                next.push_back(std::move(piece));
                continue;
            }
            size_t start = 0;
            // Matches are taken from left to right without overlap, so "aa" in "aaa" gives [aa]
            // and a plain "a".
            for (size_t at; (at = piece.text.find(word, start)) != std::string::npos; start = at + word.size()) {
                if (at > start) next.push_back({piece.text.substr(start, at - start), false});
                next.push_back({word, true});
            }
            // Keeps the plain text after the last match, or the entire piece when the word is not
            // in it.
            if (start < piece.text.size()) next.push_back({piece.text.substr(start), false});
        }
        pieces = std::move(next);
    }
    std::string out;
    for (const Piece& piece : pieces)
        out += piece.highlighted ? std::string("<color=") + HighlightColor + ">" + piece.text + "</color>" : piece.text;
    return out;
}
