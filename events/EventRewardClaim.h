#pragma once
#include <functional>
#include <optional>
#include <string>

class NativeData;
class StorageManager;

// Pays the three reward steps of the weekend event. A step's state lives in
// the preference store (0 not reached, 1 waiting to be claimed, -1 claimed)
// and the coins and gems in the saved player record; the two cannot be
// written in one step, so a payment is bracketed by a note in the preference
// store: note, pay and save, mark the step claimed, remove the note. A stop
// anywhere in between leaves the note, and the next start-up settles it from
// the save file: paid there -> the step is claimed; not paid -> it waits to
// be claimed again. So a reward is neither lost nor paid twice.
class EventRewardClaim {
public:
    // What one step pays.
    struct Reward {
        int Coins = 0;
        int Gems = 0;
    };

    // The plain preference key of the note of a payment under way.
    static constexpr const char* NoteKey = "qvx_trivia_event_claim_note";

    EventRewardClaim(NativeData& prefs, StorageManager& storage);

    // The reward of step `step` (1 to 3): twice the chest of grade step - 1,
    // from BaseCoinValuesPreset and BaseGemValuesPreset as they are now.
    static Reward For(int step);

    // The stored state of step `step` (1 to 3); 0 when absent or unreadable.
    int Step(int step) const;
    void SetStep(int step, int value);
    // The first step waiting to be claimed, if any.
    std::optional<int> Waiting() const;

    // Pays step `step` if it waits to be claimed: the record gains its coins
    // and gems and is saved, and the step is marked claimed. False, with
    // nothing changed, when the step does not wait or the save fails.
    bool Pay(int step);

    // Settles a payment a stop interrupted (see the class comment); nothing
    // when no note is left. Run once the player record is loaded.
    void SettlePending();

    // Told each point a payment passes ("noted", "saved", "marked"); tests
    // stop a payment there to see what a stop at that moment leaves.
    std::function<void(const std::string& point)> OnPayStep;

private:
    void Passed(const std::string& point) {
        if (OnPayStep) OnPayStep(point);
    }

    NativeData& prefs_;
    StorageManager& storage_;
};
