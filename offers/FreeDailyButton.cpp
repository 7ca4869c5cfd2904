/*
 * Builds all faces of the row once and afterwards only switches between them. UpdateStatus asks
 * FreebieManager what is on offer, shows the matching face and sets whether the row can be tapped.
 * A tap collects the freebie, refreshes the top bar and runs UpdateStatus again, so the row
 * follows the manager's state and keeps none of its own.
 */
#include "offers/FreeDailyButton.h"

#include "economy/TopBarPanel.h"
#include "engine/scene/Text.h"
#include "foundation/presets/Presets.h"
#include "services/EventLogger.h"
#include "offers/StoreDialog.h"
#include "rewards/FreebieManager.h"
#include "shell/GameManager.h"

namespace {
constexpr float DimmedAlpha = 0.5f;
}

FreeDailyButton::FreeDailyButton() : StoreRow("FreeDailyButton") {
    NoAdsGO = AddFace(*this, "NoAdsGO", "Textures/UI/video", "Ad Pause", "15 minutes of videos skipped, rewards kept");
    GemsGO = AddFace(*this, "GemsGO", "Textures/UI/gem", std::to_string(Presets::Int("FreebieGems").Value) + " Gems",
                     "Today's free gift");
    CoinsGO = AddFace(*this, "CoinsGO", "Textures/UI/coin",
                      std::to_string(Presets::Int("FreebieCoins").Value) + " Coins", "Today's free gift");
    CollectedGO = AddFace(*this, "CollectedGO", "Textures/UI/gift", "Daily Gift", "A new gift every 24 hours");
    AddBadge("Free");
    AddListener([this] { OnClick(); });
}

void FreeDailyButton::UpdateStatus() {
    // Every face is compared with this one value, so no two can be visible together.
    const FreebieOptions option = FreebieManager::OfferedOption();
    NoAdsGO->SetActive(option == FreebieOptions::STOP_AD_TIME);
    GemsGO->SetActive(option == FreebieOptions::FREE_GEMS);
    CoinsGO->SetActive(option == FreebieOptions::FREE_COINS);
    // Looked up by name in each face; if no text node called "Title" is found, the amount is left
    // as it is.
    CollectedGO->SetActive(option == FreebieOptions::NONE);
    // The amounts are read at the moment of use (remote configuration may change them).
    if (auto* title = dynamic_cast<Engine::Text*>(GemsGO->Find("Title")))
        title->SetText(std::to_string(Presets::Int("FreebieGems").Value) + " Gems");
    if (auto* title = dynamic_cast<Engine::Text*>(CoinsGO->Find("Title")))
        title->SetText(std::to_string(Presets::Int("FreebieCoins").Value) + " Coins");
    interactable = option != FreebieOptions::NONE;
    SetAlpha(interactable ? 1.0f : DimmedAlpha);
}

void FreeDailyButton::OnClick() {
    if (!interactable) return;
    // Collect reports what was really paid, and that result, not the visible face, decides which
    // counter is refreshed and whether the event is logged.
    const FreebieOptions paid = FreebieManager::Collect();
    GameManager* game = GameManager::Instance();
    if (TopBarPanel* topBar = game->TopBarPanel) {
        if (paid == FreebieOptions::FREE_COINS) topBar->UpdateCoin();
        if (paid == FreebieOptions::FREE_GEMS) topBar->UpdateGem();
        topBar->UpdateCircleNote();
    }
    // Has to follow Collect, since it reads the offer again.
    UpdateStatus();
    if (game->StoreDialog) game->StoreDialog->ShowPurchaseComplete();
    if (paid != FreebieOptions::NONE) EventLogger::DailyFreebieCollected();
}
