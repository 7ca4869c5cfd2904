// The weekend-event part of Autoplay: opening the event now and then, and
// playing the event screen with the checks of its reward steps.
#include "app/Autoplay.h"

#include "engine/scene/Button.h"
#include "engine/time/Random.h"
#include "events/EventRewardClaim.h"
#include "events/EventScene.h"
#include "events/EventSize.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/save/StorageManager.h"
#include "play/GemPriceButton.h"
#include "play/LevelManager.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"

namespace {
// A draw below percent passes, so with 85 a draw of 84 passes and one of 85 does not.
bool Chance(int percent) { return Engine::Random::Instance().Range(0, 100) < percent; }
}  // namespace

bool Autoplay::OpenEvent(Engine::Node& entry) {
    // The entry is tested before the dice are rolled, so a frame with no running event, or with
    // nothing to tap, uses up no random number.
    if (game_.LevelManager->ActiveEventCategoryName.empty() || !Tappable(entry)) return false;
    // The draw stands before the tap: when it fails nothing has been touched, and the caller can
    // go on to another action.
    if (!Chance(50) || !Tap(entry)) return false;
    // The event screen slides in before anything else is tapped.
    Wait(1.0);
    return true;
}

void Autoplay::PlayEventScene() {
    EventScene& scene = *game_.SceneManager->EventScene;
    const GameData& record = game_.StorageManager->GameData;
    // A negative value means the event screen has not been seen in this run. Later visits keep the
    // first figure, so the summary spans the run and not just the last visit.
    if (eventLevelsAtStart_ < 0) eventLevelsAtStart_ = record.EventLevel;
    EventRewardClaim claims(NativeData::Instance(), *game_.StorageManager);
    const EventSize size = EventSize::FromQuestions(scene.PuzzleCount());
    for (int step = 1; step <= 3; ++step) {
        // These checks read a step's state as -1 once it is claimed and 0 while it is not reached.
        // A step this run saw paid must therefore stay at -1 on each later visit.
        if (eventStepsPaid_.count(step) && claims.Step(step) != -1)
            return Fail("event reward step " + std::to_string(step) + " was paid and is claimable again");
        // The screen loads after every event level, so a step is never passed by.
        if (size.HasSteps() && record.EventLevel > size.StepLevel(step) && claims.Step(step) == 0)
            return Fail("event reward step " + std::to_string(step) + " was passed at event level " +
                        std::to_string(record.EventLevel) + " without being reached");
    }

    // A waiting reward goes before playing on. Each way through this branch returns, so no level
    // is started and the screen is not left in the same call.
    if (scene.ClaimButton->ActiveInHierarchy()) {
        const auto waiting = claims.Waiting();
        if (!waiting) return Fail("the event claim control shows while no reward step waits");
        const int step = *waiting;
        if (eventStepsPaid_.count(step)) return Fail("event reward step " + std::to_string(step) + " waits again");
        // These are copies because record refers to the live data, which the claim changes.
        const int coinsBefore = record.Coin, gemsBefore = record.Gem;
        if (!Tap(*scene.ClaimButton)) return Wait(0.3);
        // The balances are compared right after the tap with no wait between, so the reward has to
        // be booked during the tap itself and not at the end of some animation.
        const auto reward = EventRewardClaim::For(step);
        if (record.Coin - coinsBefore != reward.Coins || record.Gem - gemsBefore != reward.Gems)
            return Fail("event reward step " + std::to_string(step) + " of " + std::to_string(reward.Coins) +
                        " coins and " + std::to_string(reward.Gems) + " gems changed the balances by " +
                        std::to_string(record.Coin - coinsBefore) + " coins and " +
                        std::to_string(record.Gem - gemsBefore) + " gems");
        if (claims.Step(step) != -1)
            return Fail("event reward step " + std::to_string(step) + " was paid but not marked claimed");
        // Noted only after the payment and the claimed mark have both been checked. The set then
        // feeds the repeat checks above and the summary.
        eventStepsPaid_.insert(step);
        print("autoplay: event reward step " + std::to_string(step) + " paid at event level " +
              std::to_string(record.EventLevel));
        return Wait(1.0);
    }

    // Stays null when neither play control shows, and the screen is then left by the back button.
    Engine::Button* play = nullptr;
    if (scene.PlayButton->ActiveInHierarchy()) play = scene.PlayButton;
    else if (scene.PlayCostButton->ActiveInHierarchy()) play = scene.PlayCostButton;
    // Once the wanted number of levels is played, or on a failed draw or a refused tap, control
    // drops to the back button below.
    if (LevelsPlayed() < levels_ && play && Chance(85) && Tap(*play)) return;
    if (!Tap(*scene.BackButton)) Wait(0.3);
}

std::string Autoplay::EventSummary() const {
    // An empty text tells the caller that the event screen was never played.
    if (eventLevelsAtStart_ < 0) return {};
    std::string steps;
    for (int step : eventStepsPaid_) steps += (steps.empty() ? "" : ",") + std::to_string(step);
    return "autoplay: event " + game_.LevelManager->ActiveEventCategoryName + ": event level " +
           std::to_string(eventLevelsAtStart_) + " -> " + std::to_string(game_.StorageManager->GameData.EventLevel) +
           ", reward steps paid: " + (steps.empty() ? "none" : steps);
}
