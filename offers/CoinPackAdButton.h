#pragma once
#include <chrono>
#include <optional>
#include <string>

#include "offers/StoreRow.h"

// The store's free-coins row: 100 coins for a rewarded video, offered again
// once more than six hours have passed since the last such reward
// (PrefKeys::COIN_PACK_AD holds that moment as ISO-8601 UTC text).
class CoinPackAdButton : public StoreRow {
public:
    static constexpr int RewardCoins = 100;
    static constexpr int FlyingCoins = 20;
    static constexpr const char* Placement = "FREE_COINS";

    CoinPackAdButton();

    void UpdateStatus() override;
    void OnClick();
    // Tappable only while a video is ready (or offline, to say so); the
    // badge reads "Wait" meanwhile.
    void Update(float deltaSeconds) override;

    // Whether the row is offered at `now` given the stored text. More than
    // six hours (strictly) after the stored moment, or no readable moment:
    // offered. A stored moment more than six hours ahead of `now` can only
    // come from a clock set back; it is not honoured either.
    static bool IsOffered(const std::string& stored, std::chrono::system_clock::time_point now);

private:
    void OnRewarded();

    Engine::Text* badge_ = nullptr;
};
