/*
 * Shows a store row that trades a video for coins. The stored time of the last reward decides
 * whether the row is visible, through UpdateStatus, while Update decides every frame whether it
 * can be tapped. A tap closes the store and requests the video; the reward then hides the row,
 * pays the coins, stores the new time and logs the event.
 */
#include "offers/CoinPackAdButton.h"

#include "engine/core/IsoTime.h"
#include "engine/core/Log.h"
#include "engine/scene/Text.h"
#include "engine/time/Clock.h"
#include "foundation/prefs/NativeData.h"
#include "offers/AdvertManager.h"
#include "services/EventLogger.h"
#include "offers/RewardGrant.h"
#include "offers/StoreDialog.h"
#include "shell/GameManager.h"
#include "shell/NoNetworkDialog.h"

namespace {
constexpr auto OfferEvery = std::chrono::hours(6);
}

CoinPackAdButton::CoinPackAdButton() : StoreRow("CoinPackAdButton") {
    AddFace(*this, "Face", "Textures/UI/coin", "100 Coins", "Watch a short video");
    badge_ = AddBadge("Free", "Textures/UI/video");
    AddListener([this] { OnClick(); });
}

bool CoinPackAdButton::IsOffered(const std::string& stored, std::chrono::system_clock::time_point now) {
    if (stored.empty()) return true;
    const auto rewardedAt = Engine::IsoTime::Parse(stored);
    if (!rewardedAt) {
        Engine::Log::Error("The stored free-coins time '" + stored + "' is unreadable; the row is offered");
        return true;
    }
    // With 20:00 stored and a clock at 13:00 the time is seven hours ahead and is ignored. With
    // 15:00 stored it is only two hours ahead, so the row stays hidden until after 21:00.
    if (*rewardedAt - now > OfferEvery) {
        Engine::Log::Warning("The stored free-coins time lies more than six hours ahead (the clock went back); "
                             "the row is offered");
        return true;
    }
    // Strictly more than six hours: a reward at 08:00 still hides the row at exactly 14:00.
    return now - *rewardedAt > OfferEvery;
}

void CoinPackAdButton::UpdateStatus() {
    const std::string stored = NativeData::Instance().GetKey<std::string>(PrefKeys::COIN_PACK_AD, std::string());
    SetActive(IsOffered(stored, Engine::Clock::Instance().UtcNow()));
}

void CoinPackAdButton::Update(float) {
    GameManager* game = GameManager::Instance();
    // Being offline counts as ready, because the tap must get through to OnClick to open the
    // no-network dialog.
    const bool ready = !game->HasInternet() || (AdvertManager::Instance && AdvertManager::Instance->IsRewardedVideoAvailable());
    interactable = ready;
    const char* text = ready ? "Free" : "Wait";
    // Runs every frame, so the text is set only when the word changes.
    if (badge_->GetText() != text) badge_->SetText(text);
}

void CoinPackAdButton::OnClick() {
    GameManager* game = GameManager::Instance();
    if (!game->HasInternet()) {
        if (game->NoNetworkDialog) game->NoNetworkDialog->Show();
        return;
    }
    if (game->StoreDialog) game->StoreDialog->Hide();
    if (!AdvertManager::Instance) return;
    // No fail callback is needed: the manager checks for an empty one, and a video closed without
    // a reward leaves the row and the stored time unchanged.
    AdvertManager::Instance->ShowRewardedAd(Placement, [this] { OnRewarded(); }, nullptr);
}

void CoinPackAdButton::OnRewarded() {
    SetActive(false);
    // Paid and saved first: a kill before the time below is written offers
    // the row again (for another video) rather than losing the coins.
    RewardGrant::CreditAndFly(Currency::Coin, RewardCoins);
    NativeData::Instance().SetKey<std::string>(PrefKeys::COIN_PACK_AD,
                                               Engine::IsoTime::Format(Engine::Clock::Instance().UtcNow()));
    EventLogger::FreeCoinShopRV();
}
