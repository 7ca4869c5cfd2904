/*
 * Leads the player through three chests, with _activeChest naming the one whose turn it is. Each
 * finished reward brings the next chest forward, or shows the leave buttons when that chest is
 * locked. A watched video unlocks one or two bonus chests by where the slider's pointer stands,
 * and may come before or after the first chest is opened; both orders end in an invitation to tap.
 */
#include "rewards/MultiBonusChestScene.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/Button.h"
#include "services/EventLogger.h"
#include "rewards/MultiBonusSlider.h"
#include "rewards/OpenableChest.h"
#include "shell/GameManager.h"

namespace {
constexpr float TapLabelY = -250;
constexpr float SliderY = -420;
constexpr float WatchY = -620;
constexpr float ButtonY = -810;
}  // namespace

MultiBonusChestScene::MultiBonusChestScene() : BonusChestScene("MultiBonusChestScene", 3, "Bonus Chests!") {
    auto slider = AddNew<MultiBonusSlider>();
    slider->anchoredPosition = {0, SliderY};
    Slider = slider.get();
    // The base class has already built these nodes; only their heights change, to make room for
    // the slider.
    TapLabel->anchoredPosition.y = TapLabelY;
    RewardedAd->anchoredPosition.y = WatchY;
    NextLevelButton->anchoredPosition.y = ButtonY;
    HomeButton->anchoredPosition.y = ButtonY;
}

void MultiBonusChestScene::Load() {
    LayOut({RightPosition, LeftPosition});
    Slider->Play();
}

void MultiBonusChestScene::StopTicker() {
    try {
        Slider->Stop();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Stopping the bonus chest ticker failed: ") + error.what());
    }
}

void MultiBonusChestScene::OnRewardComplete() {
    GameManager& game = *GameManager::Instance();
    switch (_activeChest) {
        case 0:
            // The gold chest has paid: the first bonus chest comes forward.
            game.BlockInput();
            MoveChest(0, LeftPosition);
            Chests[0]->GoToBack(true);
            TapLabel->SetActive(false);
            Chests[1]->GoToFront(true);
            MoveChest(1, FrontPosition, [this] {
                // The lock is read when the move ends. Chest 1 is open here if the video came
                // first; if not, the leave buttons appear and OnRewardedVideoSuccess gives the
                // invitation later.
                if (Chests[1]->Locked()) ShowLeaveButtons();
                else InviteTap(1);
                GameManager::Instance()->ReleaseInput();
            });
            MoveChest(2, RightPosition);
            _activeChest = 1;
            break;
        case 1:
            game.BlockInput();
            Chests[1]->GoToBack(true);
            // With chest 2 locked nothing moves, so no callback will come to release the input and
            // it is released here at once.
            if (Chests[2]->Locked()) {
                ShowLeaveButtons();
                game.ReleaseInput();
            } else {
                MoveChest(1, LeftPosition);
                Chests[2]->GoToFront(true);
                MoveChest(2, FrontPosition, [this] {
                    InviteTap(2);
                    GameManager::Instance()->ReleaseInput();
                });
                MoveChest(0, RightPosition);
            }
            _activeChest = 2;
            EventLogger::BonusChest(2);
            break;
        case 2:
            Chests[2]->GoToBack(true);
            ShowLeaveButtons();
            _activeChest = 3;
            EventLogger::BonusChest(3);
            break;
        default:
            break;
    }
}

void MultiBonusChestScene::OnRewardedVideoSuccess() {
    EventLogger::VideoAdView(VideoPlacement);
    // The value comes from the pointer's present position, so the slider must already be stopped
    // where the player stopped it. A 2 opens both bonus chests, any other value only chest 1.
    const int unlocked = Slider->GetValue();
    Chests[1]->Locked(false);
    if (unlocked == 2) Chests[2]->Locked(false);
    // While chest 0 still has its turn there is no invitation yet; OnRewardComplete gives it once
    // chest 1 has come forward.
    if (_activeChest == 1) InviteTap(1);
    RewardedAd->SetActive(false);
    buttons_.PlaceOffScreen();
    GameManager::Instance()->ReleaseInput();
}
