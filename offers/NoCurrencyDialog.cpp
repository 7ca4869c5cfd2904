/*
 * Runs the offer shown when coins or gems run out. Show takes focus from the active scene, fixes
 * the currency and amount, and opens the panel. The player then closes it, goes to the store or
 * watches a video, and each of these exits must hand focus back through GiveFocusBack. The video
 * route does so only when the ad is over, and its reward is credited by RewardGrant.
 */
#include "offers/NoCurrencyDialog.h"

#include "economy/TopBarPanel.h"
#include "engine/scene/Image.h"
#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "engine/time/Random.h"
#include "offers/AdvertManager.h"
#include "offers/RewardGrant.h"
#include "offers/VideoButtonState.h"
#include "services/EventLogger.h"
#include "shell/GameManager.h"
#include "shell/NoNetworkDialog.h"
#include "shell/SceneManager.h"
#include "shell/Style.h"
#include "shell/Transitionable.h"
#include "shell/Widgets.h"

namespace {
// The reward badge: the currency's picture and its "+amount".
Engine::Node* AddCostBadge(Engine::Node& panel, const std::string& name, const std::string& icon, Engine::Text** value) {
    // Both badges share one position, so Show keeps just one of them active.
    auto badge = panel.AddNew<Engine::Node>(name);
    badge->sizeDelta = {500, 220};
    badge->anchoredPosition = {0, 90};
    Widgets::Picture(*badge, "Icon", icon, {-110, 0}, {180, 180})->preserveAspect = true;
    auto text = Widgets::Label(*badge, "Value", "+0", {110, 0}, {260, 140}, Style::HeadingSize * 1.3f, true);
    text->color = Style::TextDark;
    *value = text.get();
    return badge.get();
}
}  // namespace

NoCurrencyDialog::NoCurrencyDialog() : CommonDialog("NoCurrencyDialog", {860, 860}) {
    Title = AddPanelTitle("Out of Coins");
    CoinCost = AddCostBadge(*Content, "CoinCost", "Textures/UI/coin", &CoinCostValue);
    GemCost = AddCostBadge(*Content, "GemCost", "Textures/UI/gem", &GemCostValue);
    auto note = Widgets::Label(*Content, "Note", "Watch a short video for free, or visit the store.", {0, -80},
                               {720, 110}, Style::BodySize * 0.8f);
    note->color = Style::TextDark;
    WatchButton = Widgets::LabelButton(*Content, "WatchButton", "Watch", {-170, -270}, {320, 140},
                                       "Textures/UI/button_primary", [this] { OnWatchVideoClick(); })
                      .get();
    StoreButton = Widgets::LabelButton(*Content, "StoreButton", "Store", {170, -270}, {320, 140},
                                       "Textures/UI/button_secondary", [this] { OnBuyClick(); })
                      .get();
    AddCloseButton([this] { Hide(); });
}

void NoCurrencyDialog::Show(int type) {
    GameManager* game = GameManager::Instance();
    if (game->SceneManager && game->SceneManager->CurrentActiveScene)
        game->SceneManager->CurrentActiveScene->OnFocusDisable();
    _type = type;
    const bool gems = type != 0;
    // The upper bound of Range is exclusive, so the + 1 makes 119 a possible draw: Range(100,
    // 120).
    _value = gems ? GemOffer : Engine::Random::Instance().Range(MinCoinOffer, MaxCoinOffer + 1);
    Title->SetText(gems ? "Out of Gems" : "Out of Coins");
    GemCost->SetActive(gems);
    CoinCost->SetActive(!gems);
    (gems ? GemCostValue : CoinCostValue)->SetText("+" + std::to_string(_value));
    VideoButtonState::Refresh(*WatchButton);
    ShowAnim();
}

void NoCurrencyDialog::Update(float) {
    // Refreshed while the dialog is open, so the button follows changes in video availability
    // after Show.
    if (ActiveSelf()) VideoButtonState::Refresh(*WatchButton);
}

void NoCurrencyDialog::GiveFocusBack() {
    GameManager* game = GameManager::Instance();
    if (game->SceneManager && game->SceneManager->CurrentActiveScene)
        game->SceneManager->CurrentActiveScene->OnFocusEnable();
}

void NoCurrencyDialog::Hide() {
    HideAnim();
    GiveFocusBack();
}

void NoCurrencyDialog::OnBuyClick() {
    // Closing first returns focus to the scene before the store opens over it.
    Hide();
    if (auto* topBar = GameManager::Instance()->TopBarPanel) topBar->OnStoreShow();
}

void NoCurrencyDialog::OnWatchVideoClick() {
    GameManager* game = GameManager::Instance();
    // Without a connection the offer stays open behind the network notice, with its amount
    // unchanged, so the player can try again.
    if (!game->HasInternet()) {
        if (game->NoNetworkDialog) game->NoNetworkDialog->Show();
        return;
    }
    // HideAnim rather than Hide, because the scene must not regain focus while the ad is playing.
    HideAnim();
    const bool gems = _type != 0;
    const std::string placement = gems ? "MORE_GEMS" : "MORE_COINS";
    // The amount and currency are copied for the callback, so a later Show that draws a new amount
    // cannot change what this video pays.
    const int value = _value;
    if (!AdvertManager::Instance) {
        // With no ad service no callback will follow, so focus has to be returned here.
        GiveFocusBack();
        return;
    }
    AdvertManager::Instance->ShowRewardedAd(
        placement,
        [placement, value, gems] {
            EventLogger::VideoAdView(placement);
            // Runs only for an earned reward; the second callback restores focus separately, so a
            // skipped ad does not leave the scene without it.
            RewardGrant::CreditAndFly(gems ? Currency::Gem : Currency::Coin, value);
        },
        [this] { GiveFocusBack(); });
}
