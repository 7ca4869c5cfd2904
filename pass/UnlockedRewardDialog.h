#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "pass/PassClaim.h"
#include "pass/PassEvent.h"

namespace Engine {
class Button;
}
class IUnlockable;
class PassRewards;
class UnlockedCategory;
class UnlockedChest;
class UnlockedValue;

// The dialog over the pass track that pays one rank's reward and then shows
// it as a short carousel: the free reward first, then each chest, which the
// player taps open. Everything is credited and saved, with the rank marked
// claimed, when it loads (PassClaim); the carousel only shows what was paid,
// so stopping the game at any moment of it neither loses nor repeats a reward.
class UnlockedRewardDialog : public Engine::Node {
public:
    // Raised with forceClose = false when the player leaves the last item.
    static PassEvent<bool> OnComplete;
    // Told the player's rank when a reward has been gone through, for analytics.
    static std::function<void(int rank)> OnCollected;

    explicit UnlockedRewardDialog(const PassRewards& rewards);
    ~UnlockedRewardDialog() override;

    // Pays and lays out the reward of card `index` (rank index + 1).
    void Load(int index);
    // Opens the chest in front (the chest's tap target).
    void TapClick();
    // The next button: the next item, or the end of the dialog.
    void NextClicked();
    // What a chest of a grade holds: type 0 coins, 1 gems, anything else 0.
    static int GetChestValue(int type, int index);

    int ItemCount() const { return static_cast<int>(_unlockablesArr.size()); }
    int ProgressIndex() const { return _progressIndex; }
    IUnlockable* ItemAt(int index) const;
    // What the last Load paid (nothing when it paid nothing).
    const std::optional<PassClaim::Payout>& LastPayout() const { return lastPayout_; }

    std::unique_ptr<::UnlockedCategory> CategoryUI;
    std::unique_ptr<::UnlockedValue> ValueUI;
    std::unique_ptr<UnlockedChest> Chest1;
    std::unique_ptr<UnlockedChest> Chest2;
    Engine::Button* NextButton = nullptr;

private:
    void Finish();

    const PassRewards& rewards_;
    Engine::Node* items_ = nullptr;
    std::vector<IUnlockable*> _unlockablesArr;
    int _progressIndex = 0;
    std::optional<PassClaim::Payout> lastPayout_;
};
