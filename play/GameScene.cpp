/*
 * Runs one quiz question at a time: shows it, takes an answer, a hint or the end of the time, and
 * reports the result through ShowPuzzleSolved. Load reads the current stage's question from the
 * level list and times the reveal, whose end releases input and starts the countdown. After that
 * an answer tap, time-up or the solve hint may finish the question, and EndQuestion lets the first
 * of them through by way of questionOver_, which Load clears. The halving hint keeps the same
 * question, while the re-roll hint replaces it and calls Load again.
 */
#include "play/GameScene.h"

#include <string>
#include <vector>

#include "economy/GemButtonActivity.h"
#include "economy/IconValue.h"
#include "economy/TopBarPanel.h"
#include "engine/core/Log.h"
#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "foundation/log/Debug.h"
#include "foundation/presets/GamePreset.h"
#include "foundation/presets/Presets.h"
#include "foundation/save/StorageManager.h"
#include "foundation/util/Utills.h"
#include "play/AnswerFeedback.h"
#include "play/AnswerOption.h"
#include "play/BarProgress.h"
#include "play/EmojiQuestion.h"
#include "play/HintButton.h"
#include "play/ImageQuestion.h"
#include "play/LevelManager.h"
#include "services/EventLogger.h"
#include "play/SceneBackground.h"
#include "play/StageManager.h"
#include "play/TextQuestion.h"
#include "play/TickTimer.h"
#include "play/TopBarTimer.h"
#include "shell/GameManager.h"
#include "shell/Style.h"
#include "shell/audio/AudioManager.h"

namespace {
// Layout on the 1080 × 1920 canvas (centre origin, y up).
constexpr float BarY = 730;                 // the countdown bar, under the top bar
constexpr float CardY = 315;                // the question card
constexpr Engine::Vec2 CardSize{960, 730};
constexpr Engine::Vec2 PanelSize{820, 540};  // the question panels inside the card
constexpr float FirstAnswerY = -125;
constexpr float AnswerStep = AnswerOption::Height + 24;
constexpr float HintBarY = 192;             // above the bottom edge
constexpr float HintSpacing = 300;
constexpr float HintSlideSeconds = 0.25f;
// One delay per hint, left to right. With the 0.25 second slide the last one settles 0.55 seconds
// after the reveal.
constexpr float HintSlideDelays[] = {0.1f, 0.2f, 0.3f};
constexpr float AnswerFadeSeconds = 0.25f;
// The fourth answer starts 0.75 seconds after the first and fades for 0.25, which adds up to
// RevealSeconds. Changing the stagger or the fade means changing that sum too.
constexpr float AnswerStagger = 0.25f;
// The countdown starts once the fourth answer has faded in.
constexpr float RevealSeconds = 1.0f;
constexpr float HalfHintSeconds = 0.25f;
// Re-roll needs at least one candidate outside the five questions of the level.
constexpr int RerollNeedsMoreThan = 5;

GameManager& Game() { return *GameManager::Instance(); }

void PlaySound(AudioManager::Names name) { AudioManager::Instance().Play(name, false); }
}  // namespace

GameScene::GameScene() : Transitionable("GameScene") {
    BackgroundImage = AddBackground(SceneBackground::MainBackground);
    auto bar = AddNew<::BarProgress>();
    bar->anchoredPosition = {0, BarY};
    BarProgress = bar.get();
    BuildQuestionCard();
    BuildAnswers();
    BuildHints();
    AnswerFeedback = AddNew<::AnswerFeedback>().get();
    BuildDebugPanel();
}

// The time-up handler must not outlive the screen, even when the screen goes
// without being switched off first (the end of the run).
GameScene::~GameScene() { TickTimer::OnComplete.Remove(timeUpListener_); }

void GameScene::BuildQuestionCard() {
    auto card = AddNew<Engine::Image>("QuestionCard");
    card->SetSprite("Textures/UI/panel");
    card->drawMode = Engine::Image::DrawMode::Sliced;
    card->sizeDelta = CardSize;
    card->anchoredPosition = {0, CardY};
    // Without the sprite the card falls back to a plain fill colour, so the question still has a
    // background.
    if (!card->GetSprite()) card->color = Style::PanelFill;
    // The panel's body sits a little above its centre (its lower frame is thicker).
    const Engine::Vec2 bodyCentre{0, 6};
    auto text = card->AddNew<::TextQuestion>(PanelSize);
    auto picture = card->AddNew<::ImageQuestion>(PanelSize);
    auto emoji = card->AddNew<::EmojiQuestion>(PanelSize);
    // The three panels lie on top of each other and start hidden; LoadQuestion brings up the one
    // that fits the question type.
    for (QuestionPanel* panel : std::initializer_list<QuestionPanel*>{text.get(), picture.get(), emoji.get()}) {
        panel->anchoredPosition = bodyCentre;
        panel->SetActive(false);
    }
    TextQuestion = text.get();
    ImageQuestion = picture.get();
    EmojiQuestion = emoji.get();
}

void GameScene::BuildAnswers() {
    auto options = AddNew<Engine::Node>("AnswerOptions");
    options->StretchToParent();
    for (int i = 0; i < OptionCount; ++i) {
        auto option = options->AddNew<AnswerOption>(std::to_string(i));
        option->anchoredPosition = {0, FirstAnswerY - AnswerStep * i};
        option->SetActive(false);
        AnswerOptions[i] = option.get();
    }
}

void GameScene::BuildHints() {
    auto hintBar = AddNew<Engine::Node>("HintBar");
    hintBar->anchorMin = hintBar->anchorMax = {0.5f, 0};
    hintBar->sizeDelta = {1080, 0};
    hintBar->anchoredPosition = {0, HintBarY};
    struct HintSetup {
        const char* name;
        const char* picture;
        const char* preset;
        void (GameScene::*apply)();
    };
    // Each row ties a button to its price preset and its handler. The order matters: it sets the
    // position from left to right, x = -300, 0 and 300, and which of made[0] to made[2] becomes
    // which member.
    const HintSetup setups[] = {
        {"FiftyFiftyButton", "Textures/UI/hint_5050", "FiftyFiftyPreset", &GameScene::ApplyHalfHint},
        {"RerollButton", "Textures/UI/hint_reroll", "RerollHintPreset", &GameScene::ApplyReRollHint},
        {"SolveItButton", "Textures/UI/hint_solve", "SolveItHintPreset", &GameScene::ApplySolveItHint},
    };
    HintButton* made[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto hint = hintBar->AddNew<HintButton>(setups[i].name, setups[i].picture);
        hint->anchoredPosition = {HintSpacing * (i - 1), HintRestY};
        HintButton* self = hint.get();
        const auto apply = setups[i].apply;
        hint->SetUp(Presets::Int(setups[i].preset), [this, self, apply] {
            // A hint whose gems arrive after the question ended is given back.
            if (questionOver_) RefundHint(*self);
            else (this->*apply)();
        });
        made[i] = self;
    }
    RemoveHalfButton = made[0];
    ReRollButton = made[1];
    SolveItButton = made[2];
}

void GameScene::BuildDebugPanel() {
    auto panel = AddNew<Engine::Image>("DebugPanel");
    panel->color = {0.1f, 0.05f, 0.27f, 0.6f};
    panel->sizeDelta = {360, 64};
    panel->anchoredPosition = {-330, BarY - 70};
    auto text = panel->AddNew<Engine::Text>("Text", "", Style::CaptionSize, true);
    text->StretchToParent(12, 4, 12, 4);
    panel->SetActive(false);
    DebugPanel = panel.get();
    DebugText = text.get();
}

TickTimer* GameScene::Timer() const { return TopBarTimer::Current(); }

// Finds the right answer by text, since no slot number is kept for it. Returns null when no filled
// option matches, and callers have to allow for that.
AnswerOption* GameScene::CorrectOption() const {
    for (AnswerOption* option : AnswerOptions)
        if (!option->OptionString().empty() && _currentLevel.IsCorrectOption(option->OptionString())) return option;
    return nullptr;
}

// Drops the delayed sound and reveal of an earlier Load. Left alive, the old reveal could release
// input and start the countdown while the new question is still appearing.
void GameScene::CancelPendingReveal() {
    for (auto* pending : {&answersSound_, &revealDone_}) {
        if (*pending) (*pending)->Kill();
        pending->reset();
    }
}

void GameScene::Load(bool reroll) {
    GameManager& game = Game();
    // Input stays blocked while the answers appear; the revealDone_ callback releases it, and the
    // early return below does so itself.
    game.BlockInput();
    CancelPendingReveal();
    AnswerFeedback->Reset();
    // A re-rolled question gets its hints back too. This has to precede the remaining-count check
    // further down, which may take the re-roll away again.
    for (HintButton* hint : Hints()) hint->MakeAvailable();
    BarProgress->Load();

    const auto& list = game.LevelManager->CurrentPuzzleList;
    const int stage = game.StageManager->CurrentIndex;
    if (stage < 0 || stage >= static_cast<int>(list.size())) {
        // The level was drawn short (it should not be): nothing can be asked,
        // and nothing of the level is recorded.
        Engine::Log::Error("The running level has no question " + std::to_string(stage + 1) + "; back to the home screen");
        game.ReleaseInput();
        game.ShowHome(false);
        return;
    }
    // Works on a copy, so the question in play does not change when its list entry is refilled,
    // until Load runs again.
    _currentLevel = list[stage];
    chosenAnswer_.clear();
    questionOver_ = false;

    const auto options = _currentLevel.RandomOptions();
    Debug::Log("Answer: " + _currentLevel.Options[0]);
    LoadQuestion();

    const float delay = Presets::Float("QuizOptionsDelay").Value;
    answersSound_ = Engine::Tween::DelayedCall(delay, [] { PlaySound(AudioManager::Names::Answers_Appear); })
                        ->SetLink(LifetimeToken());
    for (int i = 0; i < OptionCount; ++i) {
        AnswerOption& option = *AnswerOptions[i];
        option.Visible(false);
        const float at = delay + AnswerStagger * i;
        // A re-roll flips the options where they stand; a new question first puts them back to the
        // normal look, undoing the marks of the last answer.
        if (reroll) {
            option.Flip(static_cast<int>(_currentLevel.Type), options[i], AnswerFadeSeconds, at);
        } else {
            option.ShowAsNormal();
            option.Appear(static_cast<int>(_currentLevel.Type), options[i], AnswerFadeSeconds, at);
        }
    }
    if (!reroll)
        for (HintButton* hint : Hints()) hint->anchoredPosition.y = HintHiddenY;

    // Linked to the screen's lifetime because the callback uses this. A re-roll stops after
    // starting the countdown, as its hint buttons were not moved out of place.
    revealDone_ = Engine::Tween::DelayedCall(delay + RevealSeconds, [this, reroll] {
                      Game().ReleaseInput();
                      if (TickTimer* timer = Timer()) timer->StartTimer();
                      if (reroll) return;
                      const auto hints = Hints();
                      for (int i = 0; i < 3; ++i)
                          Engine::NodeTweens::MoveY(*hints[i], HintRestY, HintSlideSeconds)
                              ->SetEase(Engine::Ease::OutBack)
                              ->SetDelay(HintSlideDelays[i]);
                  })->SetLink(LifetimeToken());

    // Five questions belong to the level itself, so a count of 5 leaves nothing to swap in, while
    // 6 leaves one.
    if (game.LevelManager->CurrentCategoryPuzzleRemainCount() <= RerollNeedsMoreThan) ReRollButton->MakeUnavailable();
    UpdateBg();
    if (GamePreset::Instance().DEBUG) {
        DebugText->SetText("Intensity: " + std::to_string(_currentLevel.Intensity));
        DebugPanel->SetActive(true);
    } else {
        DebugPanel->SetActive(false);
    }
}

void GameScene::LoadQuestion() {
    TextQuestion->SetActive(false);
    ImageQuestion->SetActive(false);
    EmojiQuestion->SetActive(false);
    QuestionPanel* shown = TextQuestion;
    switch (_currentLevel.Type) {
        case Level::DataType::TEXT:
            TextQuestion->Label->SetText(_currentLevel.Question);
            break;
        case Level::DataType::IMAGE:
            ImageQuestion->Label->SetText(_currentLevel.Question);
            if (_currentLevel.Images.empty()) Engine::Log::Error("The picture question " + _currentLevel.Id + " names no picture");
            else ImageQuestion->LoadPicture(_currentLevel.Images[0]);
            shown = ImageQuestion;
            break;
        case Level::DataType::EMOJI:
            EmojiQuestion->Label->SetText(_currentLevel.Question);
            EmojiQuestion->LoadPictures(_currentLevel.Images);
            shown = EmojiQuestion;
            break;
    }
    shown->FadeInPanel();
}

void GameScene::UpdateBg() { SceneBackground::Apply(*BackgroundImage, true); }

// Returns true for the first caller after a Load and false for later ones. If the time runs out
// just after an answer was tapped, OnTimeUp gets false and leaves the result alone.
bool GameScene::EndQuestion() {
    if (questionOver_) return false;
    questionOver_ = true;
    return true;
}

void GameScene::OnAnswerClick(AnswerOption& option) {
    if (!EndQuestion()) return;
    chosenAnswer_ = option.OptionString();
    const bool correct = _currentLevel.IsCorrectOption(option.OptionString());
    if (correct) {
        PlaySound(AudioManager::Names::Correct_Answer_Selected);
        option.ShowAsCorrect();
        option.RevealScale();
        for (AnswerOption* other : AnswerOptions)
            if (other != &option) other->Disappear();
    } else {
        PlaySound(AudioManager::Names::Incorrcet_Answer_Selected);
        option.ShowAsWrong();
        option.RevealShake();
        // May be null. Then no option is marked as right, and the loop below removes all but the
        // tapped one.
        AnswerOption* right = CorrectOption();
        if (right) {
            right->ShowAsCorrect();
            right->RevealShake();
        }
        for (AnswerOption* other : AnswerOptions)
            if (other != &option && other != right) other->Disappear();
    }
    BarProgress->Hide();
    GameManager& game = Game();
    // Read before ShowPuzzleSolved, so the score looked up afterwards belongs to this question
    // even if that call moves the index.
    const int stage = game.StageManager->CurrentIndex;
    game.ShowPuzzleSolved(correct, false);
    // The stage's score is set by now; the "+N" only shows it.
    if (correct && stage >= 0 && stage < static_cast<int>(game.StageManager->Scores.size()))
        AnswerFeedback->CelebrateRight(option, game.StageManager->Scores[stage],
                                       game.TopBarPanel ? game.TopBarPanel->StarUI : nullptr);
}

// Shared by time-up, which shakes the right answer, and the solve hint, which scales it instead.
// If no option matches, all of them disappear.
void GameScene::RevealCorrectOnly(bool shake) {
    AnswerOption* right = CorrectOption();
    if (right) {
        right->ShowAsCorrect();
        if (shake) right->RevealShake();
        else right->RevealScale();
    }
    for (AnswerOption* other : AnswerOptions)
        if (other != right) other->Disappear();
}

void GameScene::OnTimeUp() {
    if (!EndQuestion()) return;
    PlaySound(AudioManager::Names::Time_Up);
    RevealCorrectOnly(true);
    AnswerFeedback->ShowTimeUp();
    BarProgress->Hide();
    // Time-up is reported as not solved. The second argument is false here as it is for a tapped
    // answer; the solve hint passes true.
    Game().ShowPuzzleSolved(false, false);
}

void GameScene::LogHint(const std::string& hintName) const {
    GameManager& game = Game();
    const bool event = game.CurrentGameType == GameType::EVENT;
    const auto& category = game.LevelManager->CurrentCategory;
    // The event has a fixed name in place of a category; outside it, a run without a current
    // category logs an empty name.
    const std::string name = event ? "emoji_event" : (category ? category->DisplayName : std::string());
    EventLogger::HintUsed(hintName, name, _currentLevel.Intensity, _currentLevel.Id,
                            game.StorageManager->GameData.Level);
}

void GameScene::ApplyHalfHint() {
    if (!RemoveHalfButton->interactable) return;
    std::vector<AnswerOption*> wrong;
    for (AnswerOption* option : AnswerOptions)
        if (option->Visible() && !_currentLevel.IsCorrectOption(option->OptionString())) wrong.push_back(option);
    // Needs at least three wrong answers. With two, the sum below would remove both, and with none
    // it would index an empty list.
    if (wrong.size() <= 2) return;
    PlaySound(AudioManager::Names::Half_50_50_Hint_Used);
    RemoveHalfButton->MakeUnavailable();
    GameManager& game = Game();
    game.BlockInput();
    if (TickTimer* timer = Timer()) timer->StopTimer();
    Utills::Randomize(wrong);
    // Three wrong answers give 3 / 2 + 1 = 2 removed, leaving one wrong answer beside the right
    // one. The shuffle above makes the pick random.
    const size_t removed = wrong.size() / 2 + 1;
    for (size_t i = 0; i < removed; ++i) wrong[i]->Disappear();
    Engine::Tween::DelayedCall(HalfHintSeconds, [this] {
        Game().ReleaseInput();
        // Input is released in either case, but the countdown must not start again if the question
        // ended during the wait.
        if (questionOver_) return;
        if (TickTimer* timer = Timer()) timer->StartTimer();
    })->SetLink(LifetimeToken());
    BarProgress->Load();
    LogHint("fifty_fifty");
}

void GameScene::ApplyReRollHint() {
    PlaySound(AudioManager::Names::Reroll_Hint_Used);
    GameManager& game = Game();
    game.BlockInput();
    if (TickTimer* timer = Timer()) timer->StopTimer();
    LevelManager& levels = *game.LevelManager;
    // The list entry has to be replaced before Load, which reads it again by the same index. The
    // timer stopped above is started again by Load's reveal.
    levels.ReFillSpecificIndex(game.StageManager->CurrentIndex, levels.PlayingCategoryName());
    Load(true);
    LogHint("re-roll");
}

// Ends the question without a tap: the right answer is shown and the result reported as solved,
// with the second argument marking that the hint did it.
void GameScene::ApplySolveItHint() {
    if (!EndQuestion()) return;
    PlaySound(AudioManager::Names::Solve_Hint_Used);
    RevealCorrectOnly(false);
    BarProgress->Hide();
    LogHint("solve_it");
    Game().ShowPuzzleSolved(true, true);
}

void GameScene::RefundHint(const HintButton& hint) {
    GameManager& game = Game();
    const int price = hint.Activity ? hint.Activity->Cost() : 0;
    if (price <= 0) return;
    GameData::AddReward(game.StorageManager->GameData.Gem, price);
    game.StorageManager->SaveData();
    if (game.TopBarPanel) game.TopBarPanel->UpdateGem();
    Engine::Log::Warning("The hint " + hint.Name() + " was paid after the question ended; its " +
                         std::to_string(price) + " gems are given back");
}

void GameScene::OnEnable() {
    // A second call while enabled would add each listener again and overwrite the stored ids,
    // leaving the first set impossible to remove.
    if (handlersAdded_) return;
    handlersAdded_ = true;
    for (int i = 0; i < OptionCount; ++i) {
        AnswerOption* option = AnswerOptions[i];
        answerListeners_[i] = option->AddListener([this, option] { OnAnswerClick(*option); });
    }
    // OnComplete belongs to the TickTimer class rather than to one timer, so it outlasts this
    // screen; the id is kept for OnDisable and the destructor.
    timeUpListener_ = TickTimer::OnComplete.Add([this] { OnTimeUp(); });
}

void GameScene::OnDisable() {
    if (!handlersAdded_) return;
    handlersAdded_ = false;
    for (int i = 0; i < OptionCount; ++i) AnswerOptions[i]->RemoveListener(answerListeners_[i]);
    TickTimer::OnComplete.Remove(timeUpListener_);
}

void GameScene::OnFocusDisable() {
    if (TickTimer* timer = Timer(); timer && timer->IsStarted()) timer->Pause();
}

void GameScene::OnFocusEnable() {
    TickTimer* timer = Timer();
    // A timer that has not been started is left alone here, as in OnFocusDisable.
    if (!timer || !timer->IsStarted()) return;
    timer->Resume();
    if (auto* topBar = Game().TopBarPanel) {
        topBar->ShowAsGame();
        topBar->FormatTime(timer->Value());
    }
}
