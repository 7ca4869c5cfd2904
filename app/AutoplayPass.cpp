/*
 * Takes one step on the pass track per call: an open reward dialog is served first, then a moving
 * strip is waited for, then the selected card is claimed and its payment checked. With no card
 * selected it closes the track. The ranks paid are kept between calls, so a second payment of the
 * same rank ends the run as a failure.
 */
#include <cmath>

#include "app/Autoplay.h"
#include "engine/scene/Button.h"
#include "foundation/save/StorageManager.h"
#include "pass/BattlePassScrollScene.h"
#include "pass/BattleRewardCard.h"
#include "pass/PassClaim.h"
#include "pass/UnlockedChest.h"
#include "pass/UnlockedRewardDialog.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"

void Autoplay::PlayPassTrack() {
    BattlePassScrollScene& track = *game_.SceneManager->BattlePassScrollScene;
    UnlockedRewardDialog& dialog = *track.URDialog;
    if (dialog.ActiveSelf()) {
        // The first chest that takes the tap ends the call, so two open chests need two calls. The
        // next button is reached only when neither could be tapped.
        for (UnlockedChest* chest : {dialog.Chest1.get(), dialog.Chest2.get()})
            if (chest->ClaimButton->interactable && Tap(*chest->ClaimButton)) return Wait(1.5);
        if (dialog.NextButton->ActiveInHierarchy() && Tap(*dialog.NextButton)) return Wait(0.4);
        return Wait(0.25);
    }
    // The strip settles on a card before the player taps.
    if (std::fabs(track.Content->anchoredPosition.x - track.RestingX()) > 1) return Wait(0.1);
    const int index = track.SelectedIndex();
    if (index < 0) {
        if (!Tap(*track.CloseButton)) Wait(0.25);
        return;
    }
    // Cards count from 0 and ranks from 1, so card 0 is rank 1.
    const int rank = index + 1;
    // The expected payout and both balances are read before the tap, because the claim changes the
    // record.
    const PassClaim::Payout expected = PassClaim::PayoutOf(track.Rewards().ForRank(rank));
    const GameData& record = game_.StorageManager->GameData;
    const int coinsBefore = record.Coin, gemsBefore = record.Gem;
    if (!Tap(*track.Card(index))) return Wait(0.25);
    // The insert reports false when the rank is already in the set, which means it was paid
    // earlier in this run.
    if (!passRanksPaid_.insert(rank).second)
        return FailAt(record.Level, "pass rank " + std::to_string(rank) + " was offered and paid a second time");
    if (PassClaim::StateOf(rank) != 2)
        return FailAt(record.Level, "pass rank " + std::to_string(rank) + " is not marked claimed after its claim");
    if (record.Coin - coinsBefore != expected.TotalCoins() || record.Gem - gemsBefore != expected.TotalGems())
        return FailAt(record.Level, "pass rank " + std::to_string(rank) + " holding " +
                                        std::to_string(expected.TotalCoins()) + " coins and " +
                                        std::to_string(expected.TotalGems()) + " gems changed the balances by " +
                                        std::to_string(record.Coin - coinsBefore) + " coins and " +
                                        std::to_string(record.Gem - gemsBefore) + " gems");
    Wait(0.5);
}
