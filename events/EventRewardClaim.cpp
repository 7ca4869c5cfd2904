/*
 * Pays a step's coins and gems into the player record and keeps the step's state in the
 * preferences. Pay writes a JSON note holding the balances expected after the payment, and
 * SettlePending later compares those with the loaded record to tell whether the save went through.
 * That comparison needs the balances exactly as they were saved, so SettlePending has to run
 * before anything else changes coins or gems. A step number outside 1 to 3 reads as state 0 and is
 * neither stored nor paid.
 */
#include "events/EventRewardClaim.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "foundation/log/Debug.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/presets/Presets.h"
#include "foundation/save/StorageManager.h"

namespace {
// Indexed by step - 1, so ValidStep has to pass before a lookup.
constexpr PrefKeys StepKeys[] = {PrefKeys::EVENT_PROGRESS_REWARD_1, PrefKeys::EVENT_PROGRESS_REWARD_2,
                                 PrefKeys::EVENT_PROGRESS_REWARD_3};

bool ValidStep(int step) { return step >= 1 && step <= 3; }

int PresetEntry(const char* name, int index) {
    const auto entries = Presets::IntArray(name);
    // A preset list that is too short is logged, and the missing part of the reward counts as 0.
    if (index < 0 || index >= static_cast<int>(entries.size())) {
        Engine::Log::Error(std::string(name) + " has no entry " + std::to_string(index));
        return 0;
    }
    return entries[static_cast<size_t>(index)]->Value;
}
}  // namespace

EventRewardClaim::EventRewardClaim(NativeData& prefs, StorageManager& storage) : prefs_(prefs), storage_(storage) {}

EventRewardClaim::Reward EventRewardClaim::For(int step) {
    if (!ValidStep(step)) return {};
    return {2 * PresetEntry("BaseCoinValuesPreset", step - 1), 2 * PresetEntry("BaseGemValuesPreset", step - 1)};
}

int EventRewardClaim::Step(int step) const {
    if (!ValidStep(step)) return 0;
    // An unreadable state counts as not reached, so Pay refuses the step.
    try {
        return prefs_.GetKey<int>(StepKeys[step - 1], 0);
    } catch (const std::exception& error) {
        Engine::Log::Error("Event reward step " + std::to_string(step) + " is unreadable: " + error.what());
        return 0;
    }
}

void EventRewardClaim::SetStep(int step, int value) {
    if (ValidStep(step)) prefs_.SetKey(StepKeys[step - 1], value);
}

std::optional<int> EventRewardClaim::Waiting() const {
    for (int step = 1; step <= 3; ++step)
        if (Step(step) == 1) return step;
    return std::nullopt;
}

bool EventRewardClaim::Pay(int step) {
    if (!ValidStep(step) || Step(step) != 1) {
        Engine::Log::Warning("Event reward step " + std::to_string(step) + " is not waiting to be claimed");
        return false;
    }
    GameData& record = storage_.GameData;
    const Reward reward = For(step);
    // SettlePending reads only the step and the two After values. With 100 coins and a reward of
    // 40, coinAfter is 140: a loaded record with 140 means paid, provided the gems match too, and
    // one with 100 means not paid.
    const nlohmann::json note = {{"step", step},
                                 {"coinBefore", record.Coin},
                                 {"gemBefore", record.Gem},
                                 {"coinAfter", record.Coin + reward.Coins},
                                 {"gemAfter", record.Gem + reward.Gems}};
    prefs_.SetKey<std::string>(NoteKey, note.dump());
    Passed("noted");

    record.Coin += reward.Coins;
    record.Gem += reward.Gems;
    if (!storage_.SaveData()) {
        // The file still holds the record from before: so does memory again.
        record.Coin -= reward.Coins;
        record.Gem -= reward.Gems;
        prefs_.DeleteKey(NoteKey);
        Engine::Log::Error("The event reward of step " + std::to_string(step) + " could not be saved; it waits");
        return false;
    }
    Passed("saved");
    // The note outlives this write, so a stop before the mark lands still lets SettlePending set
    // it.
    SetStep(step, -1);
    Passed("marked");
    prefs_.DeleteKey(NoteKey);
    Debug::Log("Event reward step " + std::to_string(step) + " paid " + std::to_string(reward.Coins) + " coins and " +
               std::to_string(reward.Gems) + " gems");
    return true;
}

void EventRewardClaim::SettlePending() {
    if (!prefs_.HasKey(std::string(NoteKey))) return;
    const std::string text = prefs_.GetKey<std::string>(NoteKey, std::string());
    // Removed before parsing, so a damaged note is reported once and not met again at the next
    // start.
    prefs_.DeleteKey(NoteKey);
    // With exceptions off, bad JSON yields a discarded value, which fails the is_object test
    // below.
    nlohmann::json note = nlohmann::json::parse(text, nullptr, false);
    if (!note.is_object() || !note.contains("step") || !note["step"].is_number_integer()) {
        Engine::Log::Error("The note of an interrupted event reward is damaged; it is dropped");
        return;
    }
    const int step = note["step"].get<int>();
    // A missing or non-integer balance becomes -1, which no balance of zero or more can equal, so
    // the payment counts as not saved.
    const auto number = [&note](const char* name) {
        return note.contains(name) && note[name].is_number_integer() ? note[name].get<long long>() : -1LL;
    };
    const GameData& record = storage_.GameData;
    const bool saved = record.Coin == number("coinAfter") && record.Gem == number("gemAfter");
    if (saved) {
        SetStep(step, -1);
        Engine::Log::Warning("An interrupted event reward of step " + std::to_string(step) +
                             " was saved: the step is claimed");
    } else {
        // Not in the save file: the player claims it again.
        if (Step(step) == -1) SetStep(step, 1);
        Engine::Log::Warning("An interrupted event reward of step " + std::to_string(step) +
                             " was not saved: it can be claimed again");
    }
}
