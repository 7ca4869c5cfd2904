/*
 * Drives the game one small action at a time. Step adds up virtual time, runs the rule checks and
 * then, unless a wait is running or input is off, lets Act choose what to do from the name of the
 * current scene. The actions press controls through Tap, which sets a short wait, so later steps
 * see the result of earlier ones. Balances are read just before Act and compared right after it,
 * which ties a payment to the action that caused it. A broken rule or the last level leads to
 * Finish, and done_ then stops further play.
 */
#include "app/Autoplay.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "content/AssetDownloadManager.h"
#include "content/CategoryManager.h"
#include "economy/GemButtonActivity.h"
#include "engine/app/App.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Button.h"
#include "engine/time/Random.h"
#include "foundation/save/StorageManager.h"
#include "play/AnswerOption.h"
#include "play/GameScene.h"
#include "play/HintButton.h"
#include "play/LevelCompleteScene.h"
#include "play/LevelManager.h"
#include "play/LevelSelectScene.h"
#include "play/StageCompleteScene.h"
#include "rewards/OpenableChest.h"
#include "play/TickTimer.h"
#include "play/TopBarTimer.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/Transitionable.h"
#include "shell/scenes/HomeScene.h"

namespace {
// Canvas coordinates have their origin in the middle, so a centre is on screen for x from -540 to
// 540 and y from -960 to 960.
constexpr float CanvasHalfWidth = 540;
constexpr float CanvasHalfHeight = 960;
// Controls that leave an unknown screen or dialog, most wanted first.
const char* const LeavingControls[] = {"NextLevelButton", "OkButton",   "CloseButton", "ClaimButton",
                                       "ContinueButton",  "BackButton", "HomeButton",  "Background"};
const char* const TileParents[] = {"Tiles", "CategoryTiles", "Categories"};

double Between(double low, double high) { return Engine::Random::Instance().Range(static_cast<float>(low), static_cast<float>(high)); }
// The upper bound of the integer Range must be exclusive, as it is also used to pick list indices.
// The draw is thus 0 to 99, and Chance(20) holds for the 20 values 0 to 19.
bool Chance(int percent) { return Engine::Random::Instance().Range(0, 100) < percent; }

// Depth-first, and inactive nodes are searched too, so the first match may be hidden. Callers rely
// on Tap to refuse such a node.
Engine::Node* FindByName(Engine::Node& root, const std::string& name) {
    if (root.Name() == name) return &root;
    for (const auto& child : root.Children())
        if (auto* found = FindByName(*child, name)) return found;
    return nullptr;
}

// An inactive node cuts off its whole subtree, unlike in FindByName. Buttons that are covered or
// not interactable still get in, so callers filter the list with Tappable.
void CollectButtons(Engine::Node& root, std::vector<Engine::Button*>& out) {
    if (!root.ActiveSelf()) return;
    if (auto* button = dynamic_cast<Engine::Button*>(&root)) out.push_back(button);
    for (const auto& child : root.Children()) CollectButtons(*child, out);
}

// Walks up from the hit node, because a press often lands on a label or image inside the control.
// A null hit gives false.
bool IsWithin(const Engine::Node& node, const Engine::Node* hit) {
    for (const Engine::Node* n = hit; n; n = n->Parent())
        if (n == &node) return true;
    return false;
}
}  // namespace

// Both helpers tap through lambdas that hold this, so the object must stay at its address for as
// long as they are used.
Autoplay::Autoplay(GameManager& game, int levels)
    : game_(game),
      levels_(levels),
      invariants_(game),
      offers_(game, [this](Engine::Node& node) { return Tap(node); }),
      wallStart_(std::chrono::steady_clock::now()),
      bingo_(game, [this](Engine::Node& node) { return Tap(node); }) {
    // The flush puts a line out at once, so a failure line is not left in the buffer if the
    // process ends abruptly.
    print = [](const std::string& line) { std::printf("%s\n", line.c_str()); std::fflush(stdout); };
}

std::string Autoplay::Summary() const {
    // The ratio compares game time with real time: 600 virtual seconds in 20 wall seconds print as
    // 30x. A wall time of zero prints 0 instead of dividing by it.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    char line[200];
    std::snprintf(line, sizeof line,
                  "autoplay: %d levels, %d chests, %d pass ranks, %d videos watched, %d skipped, %.1f virtual s, "
                  "%.2f wall s (%.0fx real time)",
                  LevelsPlayed(), chestsOpened_, static_cast<int>(passRanksPaid_.size()), offers_.VideosWatched(),
                  offers_.VideosSkipped(), virtualSeconds_, wall, wall > 0 ? virtualSeconds_ / wall : 0.0);
    return line + bingo_.Summary();
}

void Autoplay::Finish(int code) {
    // The first result wins. done_ is set before anything is printed or called, so a second call,
    // even from inside the finish callback, changes neither the exit code nor the output.
    if (done_) return;
    done_ = true;
    exitCode_ = code;
    print(Summary());
    if (const std::string events = EventSummary(); !events.empty()) print(events);
    if (finish) finish(code);
}

// The record's Level counts finished levels, so the one in play is one higher: with 7 finished,
// the failure names level 8.
void Autoplay::Fail(const std::string& rule) { FailAt(game_.StorageManager->GameData.Level + 1, rule); }

void Autoplay::FailAt(int level, const std::string& rule) {
    print("autoplay: level " + std::to_string(level) + ": " + rule);
    Finish(1);
}

void Autoplay::Step(float deltaSeconds) {
    // The run begins on the home screen, once the start-up is over.
    if (done_ || !game_.StartUpFinished()) return;
    // The rules count from the record the save loaded, not from an empty one.
    if (!startedFromSave_) {
        startedFromSave_ = true;
        invariants_.StartFrom();
    }
    // Both clocks run before the early returns below, so waiting and disabled input count as time
    // without progress too.
    virtualSeconds_ += deltaSeconds;
    sinceProgress_ += deltaSeconds;
    // Read before CheckFrame, which can raise the count. A difference afterwards means that a
    // level ended in this very frame.
    const int finishedBefore = LevelsPlayed();
    if (auto broken = invariants_.CheckFrame()) {
        // A rule checked at a level's end names the level just finished.
        const int level = game_.StorageManager->GameData.Level;
        // At a level's end the record already includes that level. If Level has just gone from 7
        // to 8, the failure names 8; in the middle of the next level it names 9.
        return FailAt(LevelsPlayed() != finishedBefore ? level : level + 1, *broken);
    }
    if (LevelsPlayed() != finishedBefore) sinceProgress_ = 0;
    WatchQuestionScreen();
    // WatchQuestionScreen reports a broken rule through Fail and returns nothing, so done_ is the
    // sign to stop here.
    if (done_) return;
    if (auto broken = offers_.Check()) return Fail(*broken);
    if (sinceProgress_ > StuckSeconds) {
        auto* scene = game_.SceneManager->CurrentActiveScene;
        return Fail("no level finished for " + std::to_string(static_cast<int>(StuckSeconds)) + " s; stuck on " +
                    (scene ? scene->Name() : std::string("no scene")));
    }
    // Returning before the countdown keeps the wait whole while input is off. If input stays off
    // for good, the stuck check above still ends the run.
    if (game_.EventSystem && !game_.EventSystem->Enabled()) return;
    // The frame that uses up the wait does not act, and the overshoot is dropped: 0.03 left and a
    // frame of 0.05 gives -0.02, and the next frame acts.
    if (waitLeft_ > 0) {
        waitLeft_ -= deltaSeconds;
        return;
    }
    const GameData& record = game_.StorageManager->GameData;
    // Copied as plain numbers, because record is a reference and shows the new balances once Act
    // has run.
    const int coinsBefore = record.Coin, gemsBefore = record.Gem;
    Act();
    if (!done_) CheckChestPayments(coinsBefore, gemsBefore);
    if (!done_)
        if (const std::string broken = bingo_.CheckPayments(coinsBefore, gemsBefore); !broken.empty()) Fail(broken);
}

namespace {
// The starting node is taken whether active or not; below it, inactive children are left out with
// all they contain.
void CollectChests(Engine::Node& node, std::vector<OpenableChest*>& chests) {
    if (auto* chest = dynamic_cast<OpenableChest*>(&node)) chests.push_back(chest);
    for (const auto& child : node.Children())
        if (child->ActiveSelf()) CollectChests(*child, chests);
}
}  // namespace

void Autoplay::CheckChestPayments(int coinsBefore, int gemsBefore) {
    Transitionable* scene = game_.SceneManager->CurrentActiveScene;
    if (!scene) return;
    std::vector<OpenableChest*> chests;
    CollectChests(*scene, chests);
    int coinsPaid = 0, gemsPaid = 0, opened = 0;
    for (OpenableChest* chest : chests) {
        // A chest seen for the first time gets a false entry, so it counts as paid as soon as it
        // reports Rewarded.
        bool& wasPaid = chestPaid_[chest];
        if (chest->Rewarded() && !wasPaid) {
            coinsPaid += chest->CoinRewardValue();
            gemsPaid += chest->GemRewardValue();
            ++opened;
        }
        // Stored in both directions: a chest that stops being Rewarded can count again when it
        // next pays.
        wasPaid = chest->Rewarded();
    }
    if (opened == 0) return;
    chestsOpened_ += opened;
    const GameData& record = game_.StorageManager->GameData;
    // The chest follows the level just finished, so that level is named.
    if (record.Coin - coinsBefore != coinsPaid || record.Gem - gemsBefore != gemsPaid)
        FailAt(record.Level, "a chest holding " + std::to_string(coinsPaid) + " coins and " + std::to_string(gemsPaid) +
             " gems changed the balances by " + std::to_string(record.Coin - coinsBefore) + " coins and " +
             std::to_string(record.Gem - gemsBefore) + " gems");
}

// Acts on the first chest that is active, unlocked and not yet rewarded. The result tells whether
// a tap was sent, not whether the chest has opened.
bool Autoplay::OpenWaitingChest(Engine::Node& scene) {
    std::vector<OpenableChest*> chests;
    CollectChests(scene, chests);
    for (OpenableChest* chest : chests) {
        if (!chest->Active() || chest->Locked() || chest->Rewarded()) continue;
        // The screen-wide tap area opens the active chest, as a player's tap anywhere does.
        if (Engine::Node* area = FindByName(scene, "TapArea"); area && Tap(*area)) return true;
        return Tap(*chest);
    }
    return false;
}

void Autoplay::WatchQuestionScreen() {
    GameScene* scene = game_.SceneManager->GameScene;
    if (!scene) return;
    const bool over = scene->QuestionOver();
    const std::string& id = scene->CurrentLevel().Id;
    // A question is new when the previous one was over, or when its id changes in mid-play, as
    // after a re-roll. questionWasOver_ starts as true, so the first question of the run is
    // reported as well.
    if (!over && (questionWasOver_ || id != shownQuestion_)) {
        shownQuestion_ = id;
        if (auto broken = invariants_.QuestionShown(scene->CurrentLevel(), game_.CurrentGameType)) Fail(*broken);
    }
    // Runs once, on the change from open to over. The hint count is reset here and not when the id
    // changes, so a re-rolled question still shares the limit of two hints.
    if (over && !questionWasOver_) {
        invariants_.QuestionFinished(scene->CurrentLevel());
        hintsThisQuestion_ = 0;
        questionPlanned_ = false;
    }
    questionWasOver_ = over;
}

// A press goes to whatever is topmost at the centre point, so the hit must be the node or
// something inside it. A button under a dialog, or one whose centre is still at x = 700 while
// sliding in, is refused.
bool Autoplay::Tappable(Engine::Node& node) const {
    if (!node.ActiveInHierarchy()) return false;
    if (auto* button = dynamic_cast<Engine::Button*>(&node); button && !button->interactable) return false;
    const Engine::Vec2 centre = node.CanvasCenter();
    if (std::abs(centre.x) > CanvasHalfWidth || std::abs(centre.y) > CanvasHalfHeight) return false;
    return IsWithin(node, Engine::InputDispatcher::Instance().HitTest(centre).get());
}

bool Autoplay::Tap(Engine::Node& node) {
    if (!Tappable(node)) return false;
    const Engine::Vec2 centre = node.CanvasCenter();
    auto& input = Engine::InputDispatcher::Instance();
    input.PointerDown(centre);
    input.PointerUp(centre);
    // Wait overwrites the remaining time instead of adding to it. A caller that wants a longer
    // pause therefore calls Wait after Tap, and its value replaces the 0.2.
    Wait(0.2);
    return true;
}

void Autoplay::Act() {
    Transitionable* scene = game_.SceneManager->CurrentActiveScene;
    const std::string name = scene ? scene->Name() : std::string();
    // Scenes are told apart by name. Clearing the plan here also keeps a choice made on an earlier
    // visit from being carried out on this one.
    if (name != lastScene_) {
        // Let a screen that just arrived finish sliding in its controls.
        lastScene_ = name;
        rerolledThisVisit_ = false;
        questionPlanned_ = false;
        Wait(Between(0.3, 0.7));
        return;
    }
    if (offers_.Act()) return;
    const auto& root = Engine::App::Instance().Root();
    // Dialogs go before the scene, since they can cover its controls. One without a tappable
    // control is passed over, so the scene below still gets its turn.
    if (Engine::Node* dialogs = root ? root->FindChild("Dialogs") : nullptr) {
        for (const auto& dialog : dialogs->Children())
            if (dialog->ActiveSelf() && LeaveByUsualControls(*dialog)) return;
    }
    if (!scene) return;
    // The level goal is acted on in the home and level selection branches, so the run first walks
    // out of the result and chest screens and their payments are still checked.
    const bool levelsDone = LevelsPlayed() >= levels_;
    if (name == "HomeScene") {
        if (levelsDone) return Finish(0);
        if (offers_.MaybeOpenStore()) return;
        HomeScene& home = *game_.SceneManager->HomeScene;
        if (home.EventButton && OpenEvent(*home.EventButton)) return;
        // The board slides in over 0.25 s; nothing else is tapped meanwhile.
        if (bingo_.PlayThumb(home.BingoThumb)) return Wait(0.5);
        if (!home.PlayButton || !Tap(*home.PlayButton)) LeaveByUsualControls(*scene);
    } else if (name == "LevelSelectScene") {
        if (levelsDone) return Finish(0);
        if (Engine::Node* entry = FindByName(*scene, "NextButton"); entry && OpenEvent(*entry)) return;
        StartLevelFromSelection();
    } else if (name == "EventScene") {
        PlayEventScene();
    } else if (name == "GameScene") {
        PlayQuestion();
    } else if (name == "StageCompleteScene") {
        if (!offers_.MaybeTakeFreeGems()) PlayStageComplete();
    } else if (name == "LevelCompleteScene") {
        if (!offers_.MaybeWatchLevelVideo()) PlayLevelComplete();
    } else if (name == "DailyBonusScene") {
        if (!offers_.PlayDailyBonus()) LeaveByUsualControls(*scene);
    } else if (name == "BattlePassScrollScene") {
        PlayPassTrack();
    } else if (name == "BingoRewardScene") {
        bingo_.PlayBoard();
    } else if (name == "ClaimChestScene" || name == "SingleBonusChestScene" || name == "MultiBonusChestScene") {
        // Every chest is opened before the screen is left.
        if (!OpenWaitingChest(*scene)) LeaveByUsualControls(*scene);
    } else {
        LeaveByUsualControls(*scene);
    }
}

Autoplay::Choice Autoplay::Choose() {
    // Weights in percent: mostly right answers, a fair share of wrong ones,
    // a few time-outs, and each hint now and then (at most two per question).
    const int roll = Engine::Random::Instance().Range(0, 100);
    // With hints left, the shares are 10, 10 and 9 percent for the hints, 6 for a time-out, 25
    // wrong and 40 correct. After two hints the first 29 values fall through to the time-out,
    // which grows to 35 percent: a roll of 15 re-rolls at first but later lets the time run out.
    if (hintsThisQuestion_ < 2) {
        if (roll < 10) return Choice::FiftyFifty;
        if (roll < 20) return Choice::Reroll;
        if (roll < 29) return Choice::SolveIt;
    }
    if (roll < 35) return Choice::TimeOut;
    if (roll < 60) return Choice::Wrong;
    return Choice::Correct;
}

void Autoplay::PlayQuestion() {
    GameScene& scene = *game_.SceneManager->GameScene;
    TickTimer* timer = TopBarTimer::Current();
    if (scene.QuestionOver() || !timer || !timer->IsStarted()) {
        questionPlanned_ = false;
        return;
    }
    // Planning and doing happen in separate calls: the choice is fixed first, the wait stands for
    // thinking time, and a later call carries it out.
    if (!questionPlanned_) {
        plannedChoice_ = Choose();
        questionPlanned_ = true;
        Wait(Between(0.2, 5.0));
        return;
    }
    // Returns false when the hint is not tapped, and the switch then falls back to the correct
    // answer. A tapped hint drops the plan, so a fresh choice follows on the changed question; an
    // attempt without enough gems also counts toward the limit.
    auto tapHint = [this](HintButton* hint) {
        const bool affordable = hint->Activity && game_.StorageManager->GameData.Gem >= hint->Activity->Cost();
        // Now and then a hint is tried without the gems for it: nothing may change.
        if (!hint->interactable || (!affordable && !Chance(20))) return false;
        if (!Tap(*hint)) return false;
        ++hintsThisQuestion_;
        questionPlanned_ = false;
        return true;
    };
    AnswerOption* correct = scene.CorrectOption();
    switch (plannedChoice_) {
        case Choice::TimeOut:
            // The plan stays in place, so later calls end here too until the timer has closed the
            // question.
            return;
        case Choice::FiftyFifty:
            if (tapHint(scene.RemoveHalfButton)) return;
            break;
        case Choice::Reroll:
            if (tapHint(scene.ReRollButton)) return;
            break;
        case Choice::SolveIt:
            if (tapHint(scene.SolveItButton)) return;
            break;
        case Choice::Wrong: {
            std::vector<AnswerOption*> wrong;
            for (AnswerOption* option : scene.AnswerOptions)
                if (option != correct && Tappable(*option)) wrong.push_back(option);
            if (!wrong.empty()) {
                Tap(*wrong[Engine::Random::Instance().Range(0, static_cast<int>(wrong.size()))]);
                return;
            }
            break;
        }
        case Choice::Correct:
            break;
    }
    if (correct && Tap(*correct)) return;
    // The correct option is absent or cannot be reached now, so a new choice is drawn at the next
    // call.
    questionPlanned_ = false;
}

void Autoplay::PlayStageComplete() {
    StageCompleteScene& scene = *game_.SceneManager->StageCompleteScene;
    if (scene.Leaving()) return;
    Engine::Button& next = *scene.NextQuestionButton;
    // The button slides in, and its position tells when it has arrived; within one unit counts as
    // there.
    const bool nextIn = std::abs(next.anchoredPosition.y - StageCompleteScene::NextShownY) < 1;
    // Half the time the auto-advance is left to move on by itself.
    if (!nextIn || (!scene.AutoAdvanceStopped() && Chance(50))) {
        Wait(Between(0.5, 1.5));
        return;
    }
    Tap(next);
}

void Autoplay::PlayLevelComplete() {
    LevelCompleteScene& scene = *game_.SceneManager->LevelCompleteScene;
    Engine::Button& claim = *scene.ClaimChestButton;
    // The chest button is tested first, so when both have arrived the chest is claimed before the
    // level is left.
    if (std::abs(claim.anchoredPosition.y - LevelCompleteScene::ClaimShownY) < 1) {
        Tap(claim);
        return;
    }
    Engine::Button& next = *scene.NextLevelButton;
    if (std::abs(next.anchoredPosition.x - LevelCompleteScene::SideShownX) < 1) {
        Tap(Chance(85) ? next : *scene.HomeButton);
        return;
    }
    Wait(0.25);
}

void Autoplay::StartLevelFromSelection() {
    LevelSelectScene& selection = *game_.SceneManager->LevelSelectScene;
    // The board is not opened from here once this visit has tried a re-roll.
    if (!rerolledThisVisit_ && bingo_.PlayThumb(selection.BingoThumb)) return Wait(0.5);
    // Now and then the player re-rolls the offered categories first.
    if (!rerolledThisVisit_ && Chance(15)) {
        // Set before the tap, so a missing or covered re-roll button is not tried again during
        // this visit.
        rerolledThisVisit_ = true;
        if (Engine::Node* reroll = FindByName(selection, "ReRollButton"); reroll && Tap(*reroll)) {
            Wait(2.5);
            return;
        }
    }
    for (const char* parentName : TileParents) {
        Engine::Node* parent = FindByName(selection, parentName);
        if (!parent) continue;
        std::vector<Engine::Button*> tiles;
        CollectButtons(*parent, tiles);
        // Done before the choice, so a tile that is covered or outside the canvas cannot be drawn.
        std::erase_if(tiles, [this](Engine::Button* tile) { return !Tappable(*tile); });
        // With the bingo board on, tiles of the board's open cells come first.
        if (bingo_.Enabled() && Chance(70)) {
            std::vector<Engine::Button*> marked = tiles;
            std::erase_if(marked, [](Engine::Button* tile) { return !AutoplayBingo::MarksACell(*tile); });
            // Without a marked tile the full list stays, so the preference cannot leave the player
            // with nothing to tap.
            if (!marked.empty()) tiles = marked;
        }
        if (!tiles.empty()) {
            Tap(*tiles[Engine::Random::Instance().Range(0, static_cast<int>(tiles.size()))]);
            return;
        }
    }
    // No tiles to tap: the level starts the way a tile would start it.
    std::vector<CategoryData> choices;
    if (game_.CategoryManager) choices = game_.CategoryManager->GetActiveCategories(false);
    else if (AssetDownloadManager::Instance) choices = AssetDownloadManager::Instance->Categories();
    LevelManager& levels = *game_.LevelManager;
    // A level needs LevelLength unplayed questions, so a category with even one fewer is dropped.
    std::erase_if(choices, [&levels](const CategoryData& category) {
        levels.LoadLevelsFromJson(category);
        return levels.PuzzleRemainCount(category.Name, GameType::DEFAULT, false) < LevelManager::LevelLength;
    });
    if (choices.empty() && game_.CategoryManager) game_.CategoryManager->UpdateCategoryPile();
    if (choices.empty() && game_.CategoryManager && !game_.CategoryManager->CompletedCategories().empty()) {
        // Every open category is used up: a player resets one and plays on.
        const auto& completed = game_.CategoryManager->CompletedCategories();
        // Taken by value, so the reset below does not work on an entry of the list that it may
        // change.
        const CategoryData reset = completed[Engine::Random::Instance().Range(0, static_cast<int>(completed.size()))];
        print("autoplay: every open category is used up; resetting " + reset.Name);
        game_.CategoryManager->ResetCompletedCategory(reset);
        game_.CategoryManager->UpdateCategoryPile();
        Wait(0.5);
        return;
    }
    if (choices.empty()) return Fail("no category with five unplayed questions is left to play");
    if (!directStartNoted_) {
        directStartNoted_ = true;
        print("autoplay: the level selection shows no category tiles; levels start through GameManager.ShowGame");
    }
    game_.ShowGame(choices[Engine::Random::Instance().Range(0, static_cast<int>(choices.size()))]);
    Wait(0.5);
}

// The order of LeavingControls decides, and a name whose control cannot be tapped gives way to the
// next. After them a random tappable button is tried, except MenuButton; false means that nothing
// was tapped.
bool Autoplay::LeaveByUsualControls(Engine::Node& root) {
    for (const char* name : LeavingControls)
        if (Engine::Node* control = FindByName(root, name); control && Tap(*control)) return true;
    std::vector<Engine::Button*> buttons;
    CollectButtons(root, buttons);
    std::erase_if(buttons, [this](Engine::Button* button) { return button->Name() == "MenuButton" || !Tappable(*button); });
    if (buttons.empty()) return false;
    return Tap(*buttons[Engine::Random::Instance().Range(0, static_cast<int>(buttons.size()))]);
}
