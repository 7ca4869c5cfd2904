#include "rewards/SingleBonusChestScene.h"

#include "engine/scene/Button.h"
#include "services/EventLogger.h"
#include "rewards/OpenableChest.h"
#include "shell/GameManager.h"

SingleBonusChestScene::SingleBonusChestScene() : BonusChestScene("SingleBonusChestScene", 2, "Bonus Chest!") {}

void SingleBonusChestScene::Load() { LayOut({RightPosition}); }

void SingleBonusChestScene::OnRewardComplete() {
    GameManager& game = *GameManager::Instance();
    if (_activeChest == 0) {
        // The gold chest has paid: the bonus chest comes forward.
        game.BlockInput();
        MoveChest(0, LeftPosition);
        Chests[0]->GoToBack(true);
        TapLabel->SetActive(false);
        _activeChest = 1;
        MoveChest(1, FrontPosition, [this] {
            if (Chests[1]->Locked()) ShowLeaveButtons();
            else InviteTap(1);
            GameManager::Instance()->ReleaseInput();
        });
        Chests[1]->GoToFront(true);
        return;
    }
    if (_activeChest == 1) {
        Chests[1]->GoToBack(true);
        ShowLeaveButtons();
        _activeChest = 2;
        EventLogger::BonusChest(1);
    }
}

void SingleBonusChestScene::OnRewardedVideoSuccess() {
    EventLogger::VideoAdView(VideoPlacement);
    Chests[1]->Locked(false);
    // In front already: it starts inviting now; otherwise when it comes forward.
    if (_activeChest == 1) InviteTap(1);
    RewardedAd->SetActive(false);
    // The player opens the bonus chest before leaving.
    buttons_.PlaceOffScreen();
    GameManager::Instance()->ReleaseInput();
}
