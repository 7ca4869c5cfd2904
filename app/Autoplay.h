#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>

#include "app/AutoplayBingo.h"
#include "app/AutoplayInvariants.h"
#include "app/AutoplayOffers.h"

namespace Engine {
class Node;
}
class GameManager;

// Plays a number of levels by itself, from the home screen on, through the
// same taps a player makes (pointer presses at the centre of the control on
// screen), as a frame system of the app loop. On the question screen a
// seeded policy mixes correct and wrong answers, time-outs and each of the
// three hints; between questions it taps on or lets the auto-advance run;
// at the level end it takes the chest or goes on; any other screen or
// dialog is left through its usual controls. It stops with status 1 at the
// first broken rule (AutoplayInvariants), naming the level and the rule,
// and with status 0 after the last level, printing one summary line.
class Autoplay {
public:
    // A screen that keeps the run from moving on this long is a failure.
    static constexpr double StuckSeconds = 240;

    Autoplay(GameManager& game, int levels);

    // One frame of play; `deltaSeconds` is the frame's virtual time.
    void Step(float deltaSeconds);

    // Called once with the exit status when the run ends.
    std::function<void(int)> finish;
    // Where the summary and failure lines go (standard output by default).
    std::function<void(const std::string&)> print;

    bool Done() const { return done_; }
    int ExitCode() const { return exitCode_; }
    int LevelsPlayed() const { return invariants_.LevelsFinished(); }
    const AutoplayOffers& Offers() const { return offers_; }
    double VirtualSeconds() const { return virtualSeconds_; }
    // The run's summary: levels, virtual seconds, wall seconds and their ratio.
    std::string Summary() const;

private:
    enum class Choice { Correct, Wrong, TimeOut, FiftyFifty, Reroll, SolveIt };

    void Act();
    void PlayQuestion();
    void PlayStageComplete();
    void PlayLevelComplete();
    void StartLevelFromSelection();
    // Leaves a screen or dialog this run does not know by its usual controls.
    bool LeaveByUsualControls(Engine::Node& root);
    void WatchQuestionScreen();
    // Presses and releases at the node's centre; false when it is not the
    // topmost tappable control there.
    bool Tap(Engine::Node& node);
    bool Tappable(Engine::Node& node) const;
    Choice Choose();
    // Stops the run with status 1, naming the level in play (or `level`).
    void Fail(const std::string& rule);
    void FailAt(int level, const std::string& rule);
    void Finish(int code);
    // On a chest screen: opens the chest that waits to be opened; false when none does.
    bool OpenWaitingChest(Engine::Node& scene);
    // Checks that each chest paid in this frame raised the balances by
    // exactly its contents.
    void CheckChestPayments(int coinsBefore, int gemsBefore);
    // On the pass track: claims every claimable card, goes through each
    // reward dialog, checks each claim raised the balances by exactly the
    // rank's rewards and that no rank pays twice, then leaves.
    void PlayPassTrack();
    // Waits `seconds` of virtual time before acting again.
    void Wait(double seconds) { waitLeft_ = seconds; }
    // On an event weekend: whether to open the event from the home or the
    // level selection now.
    bool OpenEvent(Engine::Node& entry);
    // The event screen: claims a waiting reward (checking it pays its coins
    // and gems once and is marked claimed at once), plays on, or goes back.
    void PlayEventScene();
    // The event line of the summary, when event levels were played.
    std::string EventSummary() const;

    GameManager& game_;
    int levels_;
    AutoplayInvariants invariants_;
    bool startedFromSave_ = false;
    AutoplayOffers offers_;
    bool done_ = false;
    int exitCode_ = 0;
    double virtualSeconds_ = 0;
    double waitLeft_ = 0;
    double sinceProgress_ = 0;
    std::string lastScene_;
    std::string shownQuestion_;
    bool questionWasOver_ = true;
    bool questionPlanned_ = false;
    Choice plannedChoice_ = Choice::Correct;
    int hintsThisQuestion_ = 0;
    bool directStartNoted_ = false;
    // Whether the current visit to the level selection already re-rolled.
    bool rerolledThisVisit_ = false;
    // Each chest seen, and whether it had paid at the last look.
    std::map<const void*, bool> chestPaid_;
    int chestsOpened_ = 0;
    // The pass ranks claimed in this run.
    std::set<int> passRanksPaid_;
    // Event reward steps paid in this run, and how many event levels finished.
    std::set<int> eventStepsPaid_;
    int eventLevelsAtStart_ = -1;
    std::chrono::steady_clock::time_point wallStart_;
    AutoplayBingo bingo_;
};
