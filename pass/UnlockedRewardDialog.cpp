/*
 * Pays a rank's reward and leads the player through the items that stand for it. Load pays first,
 * then fills the item list in showing order from the payout and brings the first item forward;
 * NextClicked moves the progress index along the list and ends the dialog after the last one. The
 * list holds plain pointers to four items that the dialog owns and reuses for each Load. All
 * endings go through Finish, which hides the dialog and raises the completion event.
 */
#include "pass/UnlockedRewardDialog.h"

#include "content/AssetDownloadManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "foundation/log/Debug.h"
#include "foundation/save/StorageManager.h"
#include "pass/PassRewards.h"
#include "pass/UnlockedCategory.h"
#include "pass/UnlockedChest.h"
#include "pass/UnlockedValue.h"
#include "play/CategoryIcons.h"
#include "rewards/ChestGrade.h"
#include "shell/GameManager.h"
#include "shell/Style.h"
#include "shell/Widgets.h"
#include "engine/render/SpriteLibrary.h"

// Both are static, so listeners are shared by all dialogs and stay after one is destroyed.
PassEvent<bool> UnlockedRewardDialog::OnComplete;
std::function<void(int)> UnlockedRewardDialog::OnCollected;

UnlockedRewardDialog::UnlockedRewardDialog(const PassRewards& rewards)
    : Engine::Node("URDialog"), rewards_(rewards) {
    auto shade = AddNew<Engine::Image>("Shade");
    shade->StretchToParent();
    shade->color = Style::DialogDim;
    shade->blocksPointer = true;
    auto items = AddNew<Engine::Node>("Items");
    items->anchoredPosition = {0, 60};
    items->sizeDelta = {1080, 1000};
    items_ = items.get();
    CategoryUI = std::make_unique<::UnlockedCategory>(*items_);
    ValueUI = std::make_unique<::UnlockedValue>(*items_);
    auto next = Widgets::LabelButton(*this, "NextButton", "NEXT", {0, -640}, {Style::ButtonWidth * 0.8f, Style::ButtonHeight},
                                     "Textures/UI/button_primary", [this] { NextClicked(); });
    NextButton = next.get();
    // The chests take the next button's pointer, so the button has to be made before them.
    Chest1 = std::make_unique<UnlockedChest>(*items_, "Chest1", NextButton);
    Chest2 = std::make_unique<UnlockedChest>(*items_, "Chest2", NextButton);
    // Listeners are added once here and not in Load, where reused chests would collect one more
    // each time.
    for (UnlockedChest* chest : {Chest1.get(), Chest2.get()})
        chest->ClaimButton->AddListener([this] { TapClick(); });
    SetActive(false);
}

// Defined here because the header only declares the item types, and deleting them through
// unique_ptr needs their full definitions.
UnlockedRewardDialog::~UnlockedRewardDialog() = default;

IUnlockable* UnlockedRewardDialog::ItemAt(int index) const {
    if (index < 0 || index >= ItemCount()) return nullptr;
    return _unlockablesArr[index];
}

int UnlockedRewardDialog::GetChestValue(int type, int index) {
    if (type == 0) return ChestGrade::OfGrade(index).coins;
    if (type == 1) return ChestGrade::OfGrade(index).gems;
    return 0;
}

void UnlockedRewardDialog::Load(int index) {
    const PassRewardDataSO& asset = rewards_.ForRank(index + 1);
    Debug::Log("unlocked reward dialog : " + std::to_string(index) + "/");
    // Emptied before paying, so a Load that ends early leaves no items of the previous rank
    // behind.
    _unlockablesArr.clear();
    _progressIndex = 0;
    CategoryUI->UI->SetActive(false);
    ValueUI->UI->SetActive(false);
    Chest1->UI->SetActive(false);
    Chest2->UI->SetActive(false);
    // Paid and saved, with the claimed mark, before anything is shown.
    lastPayout_ = PassClaim::Pay(asset);
    // Without a payout the completion event is raised inside Load, so listeners run before Load
    // returns.
    if (!lastPayout_) {
        Engine::Log::Error("The reward of pass rank " + std::to_string(index + 1) + " was not paid; nothing to show");
        Finish();
        return;
    }
    const PassClaim::Payout& payout = *lastPayout_;
    // At most one branch runs, so the list gets one free item at most and, with two chests, never
    // more than three items.
    if (payout.CategoryIndex > 0) {
        const CategoryData* category = AssetDownloadManager::Instance->CategoryByIndex(payout.CategoryIndex);
        CategoryUI->Init("New Category\nUnlocked", CategoryIcons::For(*category), category->DisplayName, "");
        _unlockablesArr.push_back(CategoryUI.get());
    } else if (payout.Coins > 0) {
        ValueUI->Init("Textures/UI/dialog_coin", payout.Coins, "Coins");
        _unlockablesArr.push_back(ValueUI.get());
    } else if (payout.Gems > 0) {
        ValueUI->Init("Textures/UI/dialog_gem", payout.Gems, "Gems");
        _unlockablesArr.push_back(ValueUI.get());
    } else if (payout.HardMode) {
        CategoryUI->Init("New Game Mode\nUnlocked", Engine::SpriteLibrary::Instance().Get("Textures/Category/hard_mode"),
                         "Hardmode", "Textures/bg/hard_mode");
        _unlockablesArr.push_back(CategoryUI.get());
    }
    UnlockedChest* chests[] = {Chest1.get(), Chest2.get()};
    // The first chest waits on the right as the next to come, the second on the left.
    for (size_t i = 0; i < payout.ChestGrades.size() && i < 2; ++i) {
        chests[i]->Init(payout.ChestGrades[i], payout.ChestCoins[i], payout.ChestGems[i], i == 0);
        _unlockablesArr.push_back(chests[i]);
    }
    if (_unlockablesArr.empty()) {
        Finish();
        return;
    }
    // With no free item the first chest comes straight to the front.
    if (payout.CategoryIndex == 0 && payout.Coins == 0 && payout.Gems == 0 && !payout.HardMode) {
        Chest1->PlaceCenter();
        // Without a free item the second chest is next in turn, so it moves from the left, where
        // Init put it, to the right.
        if (Chest2->UI->ActiveSelf()) Chest2->PlaceRight();
    }
    SetActive(true);
    // Shown before Appear on purpose: a chest hides the button again in its Appear, and the
    // reverse order would undo that.
    NextButton->SetActive(true);
    _unlockablesArr.front()->Appear();
    NextButton->SetAsLastSibling();
}

void UnlockedRewardDialog::TapClick() {
    // After the last item the index equals the count, ItemAt gives null and the tap does nothing.
    if (IUnlockable* item = ItemAt(_progressIndex)) item->ClaimReward();
}

void UnlockedRewardDialog::NextClicked() {
    Debug::Log("Next clicked " + std::to_string(ItemCount()) + "/" + std::to_string(_progressIndex));
    ++_progressIndex;
    if (_progressIndex >= ItemCount()) {
        // Reached only by going past the last item; a Load that finishes early doesn't report a
        // collected reward.
        if (OnCollected) OnCollected(GameManager::Instance()->StorageManager->GameData.BadgeIndex);
        Finish();
        return;
    }
    // With items A, B, C, the first click sends A left, brings B in from the right and moves C
    // from left to right. The second sends A round to the right, B left and C to the center. The
    // index is already below the count, so the item it names exists.
    if (_progressIndex == 1) {
        _unlockablesArr[0]->Disappear();
        _unlockablesArr[0]->MoveCenterToLeft();
        _unlockablesArr[1]->MoveRightToCenter();
        _unlockablesArr[1]->Appear();
        if (IUnlockable* third = ItemAt(2)) third->MoveLeftToRight();
    } else if (_progressIndex == 2) {
        _unlockablesArr[0]->MoveLeftToRight();
        _unlockablesArr[1]->Disappear();
        _unlockablesArr[1]->MoveCenterToLeft();
        _unlockablesArr[2]->Appear();
        _unlockablesArr[2]->MoveRightToCenter();
    }
    NextButton->SetAsLastSibling();
}

void UnlockedRewardDialog::Finish() {
    // Hidden before the event, so a listener that loads another rank at once isn't hidden again
    // afterwards.
    SetActive(false);
    OnComplete.Raise(false);
}
