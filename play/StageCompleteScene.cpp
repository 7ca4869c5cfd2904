/*
 * Shows the result between two questions and moves on to the next one, by a tap or when the fill
 * on the Next button runs out. Load resets the screen for the question just answered and schedules
 * the buttons; once they slide in, the fill starts and Layout turns its amount into a visible
 * width. Losing focus, opening the report reasons or tapping free gems stops the auto-advance
 * until the next Load. A tap and a finished fill both end in OnNextQuestionClick, which lets one
 * of them through per Load.
 */
#include "play/StageCompleteScene.h"

#include <algorithm>

#include "economy/TopBarPanel.h"
#include "engine/core/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "play/GameScene.h"
#include "play/LevelManager.h"
#include "play/NodeAnimations.h"
#include "play/QuestionReportControl.h"
#include "play/SceneBackground.h"
#include "play/StageManager.h"
#include "play/StageProgress.h"
#include "rewards/ChestProgress.h"
#include "shell/GameManager.h"
#include "shell/SceneManager.h"
#include "shell/Style.h"
#include "shell/Widgets.h"
#include "shell/audio/AudioManager.h"

namespace {
constexpr float CanvasWidth = 1080;
constexpr float RibbonY = 560;
constexpr float CellsY = 230;
constexpr float CellGap = 24;
constexpr float ChestBarY = -90;
constexpr float FactCardY = -300;
constexpr Engine::Vec2 FactCardSize{920, 270};
constexpr float ReportY = -505;
// Seconds from Load until input is released and the buttons start to slide in.
constexpr float ButtonsInAfter = 1.0f;
constexpr float SlideSeconds = 0.25f;
constexpr float NextX = -170;
constexpr Engine::Vec2 NextSize{360, 160};
constexpr Engine::Vec2 FreeGemsSize{240, 150};
// The face of a 160-high button picture: 142 high, 10 above the centre,
// inset 8 at each side.
constexpr float FaceInset = 14;
constexpr float FaceLift = 8;
constexpr float FaceHeight = 122;
// The free-gems button's endless wobble.
constexpr float WobbleDegrees = 5;
constexpr float WobbleSeconds = 1;

// Anchors the button to the middle of the bottom edge, so its y values, such as NextHiddenY and
// NextShownY, count from there and not from the centre of the screen.
std::shared_ptr<Engine::Button> AnchoredAtBottom(std::shared_ptr<Engine::Button> button) {
    button->anchorMin = button->anchorMax = {0.5f, 0};
    return button;
}
}  // namespace

StageCompleteScene::StageCompleteScene() : Transitionable("StageCompleteScene") {
    BackgroundImage = AddBackground(SceneBackground::MainBackground);

    auto ribbon = Widgets::Picture(*this, "Ribbon", "Textures/UI/ribbon", {0, RibbonY}, {800, 170});
    ribbon->drawMode = Engine::Image::DrawMode::Sliced;
    ribbon->preserveAspect = false;
    auto title = ribbon->AddNew<Engine::Text>("Title", "Stage Complete", Style::HeadingSize, true);
    Widgets::Rim(*title);
    title->StretchToParent(150, 40, 150, 30);
    title->bestFit = true;
    title->shadowColor = Style::TextShadow;

    auto cells = AddNew<Engine::Node>("StageProgresses");
    cells->sizeDelta = {CanvasWidth, StageProgress::CellSize + 70};
    cells->anchoredPosition = {0, CellsY};
    for (int i = 0; i < StageCount; ++i) {
        auto cell = cells->AddNew<StageProgress>(i + 1);
        // The cell with index 2 lands at x 0 and its neighbours one cell plus one gap to either
        // side.
        cell->anchoredPosition = {(i - 2) * (StageProgress::CellSize + CellGap), 0};
        StageProgresses[i] = cell.get();
    }

    auto chests = AddNew<::ChestProgress>();
    chests->anchoredPosition = {0, ChestBarY};
    ChestProgress = chests.get();

    auto next = AnchoredAtBottom(Widgets::LabelButton(*this, "NextQuestionButton", "Next", {NextX, NextHiddenY}, NextSize));
    // The auto-advance fill: a light layer over the button's face, shown
    // through a window that widens from the left as the fill runs.
    auto window = next->AddNew<Engine::Node>("ProgressWindow");
    // Clipping does the reveal: the fill keeps its full width of 360 - 2 * 14 = 332, and Layout
    // widens this window over it, so the picture is uncovered and not stretched.
    window->clipsChildren = true;
    window->anchorMin = window->anchorMax = {0, 0.5f};
    window->pivot = {0, 0.5f};
    window->anchoredPosition = {FaceInset, FaceLift};
    window->sizeDelta = {0, NextSize.y};
    auto fill = window->AddNew<Engine::Image>("NextButtonProgressImage");
    fill->SetSprite("Textures/UI/timer_bar_fill_white");
    fill->drawMode = Engine::Image::DrawMode::Sliced;
    fill->anchorMin = fill->anchorMax = {0, 0.5f};
    fill->pivot = {0, 0.5f};
    fill->sizeDelta = {NextSize.x - 2 * FaceInset, FaceHeight};
    fill->color = {1, 1, 1, 0.35f};
    fill->fillAmount = 0;
    // Under the label.
    window->SetAsFirstSibling();
    progressWindow_ = window.get();
    NextQuestionButton = next.get();
    NextButtonProgressImage = fill.get();

    // Starts 682 right of the middle, beyond the canvas edge at 540, and slides in from there.
    auto gems = AnchoredAtBottom(Widgets::LabelButton(*this, "FreeGemsButton", "Free", {CanvasWidth / 2 + 142, NextShownY},
                                                      FreeGemsSize, "Textures/UI/button_gem"));
    // The left inset of 96 keeps the text clear of the video icon: that is 76 wide around x -62,
    // so it ends at -24, which is 96 from the left edge of a 240-wide button.
    if (auto* label = Widgets::ButtonLabel(*gems)) label->StretchToParent(96, 12, 20, 18);
    Widgets::Picture(*gems, "Video", "Textures/UI/video", {-62, 6}, {76, 76});
    FreeGemsButton = gems.get();

    auto card = Widgets::Picture(*this, "FactCard", "Textures/UI/card", {0, FactCardY}, FactCardSize);
    card->drawMode = Engine::Image::DrawMode::Sliced;
    card->preserveAspect = false;
    // Four lines of a 140-character fact fit; longer facts never reach here.
    auto fact = card->AddNew<Engine::Text>("FactText", "", Style::BodySize - 6);
    fact->StretchToParent(40, 28, 40, 28);
    fact->bestFit = true;
    fact->minFontSize = 24;
    fact->color = Style::TextDark;
    FactCard = card.get();
    FactText = fact.get();
    FactCard->SetActive(false);

    auto report = AddNew<QuestionReportControl>();
    report->anchoredPosition = {0, ReportY};
    // Choosing a reason takes time, so opening the reasons cancels the auto-advance for this
    // visit.
    report->OnOpened = [this] { StopNextProgress(); };
    QuestionReport = report.get();
}

// Without a fact the whole card is hidden. The colour tag covers the lead-in alone; the fact keeps
// the label's dark colour.
void StageCompleteScene::ShowFact(const Level& question) {
    FactCard->SetActive(!question.Fact.empty());
    FactText->SetText(question.Fact.empty() ? "" : "<color=#7C4DFF>Did you know?</color> " + question.Fact);
}

// Stopping leaves the rotation wherever the wobble had it, so it is set to zero afterwards; the
// other order could leave the button tilted.
void StageCompleteScene::StopFreeGemsAnimations() {
    NodeAnimations::Stop(*FreeGemsButton);
    FreeGemsButton->rotation = 0;
}

void StageCompleteScene::Load() {
    GameManager& game = *GameManager::Instance();
    leaving_ = false;
    autoAdvanceStopped_ = false;
    // Tweens left from an earlier visit go first, or they could still move the fill or bring the
    // buttons in early.
    if (fill_) fill_->Kill();
    if (buttonsIn_) buttonsIn_->Kill();
    NextButtonProgressImage->fillAmount = 0;

    const StageManager& stages = *game.StageManager;
    // CurrentIndex serves as the count of finished stages: at 3, cell 2 gets its score, cell 3
    // becomes the active one and the later cells are inactive. At 0 there is no score to show, and
    // at StageCount no cell is left to activate.
    const int done = stages.CurrentIndex;
    if (done >= 1 && done <= StageCount) StageProgresses[done - 1]->SetValue(stages.Scores[done - 1]);
    if (done >= 0 && done < StageCount) StageProgresses[done]->Activate(true);
    for (int i = done + 1; i < StageCount; ++i) StageProgresses[i]->Activate(false);

    ChestProgress->Load();

    // The fact and the report control are about the question just answered.
    const auto& played = game.LevelManager->CurrentPuzzleList;
    // The list is checked as well as the index, since it may hold fewer questions than there are
    // stages. Outside the range the card and the report control are emptied, so nothing of an
    // earlier question stays on screen.
    if (done >= 1 && done <= static_cast<int>(played.size())) {
        const Level& question = played[size_t(done - 1)];
        ShowFact(question);
        const GameScene* questionScreen = game.SceneManager ? game.SceneManager->GameScene : nullptr;
        QuestionReport->Load(question.Id, questionScreen ? questionScreen->ChosenAnswer() : std::string());
    } else {
        ShowFact(Level{});
        QuestionReport->Load("", "");
    }

    // Both buttons lose their animations before they are put back at their starting places; a
    // slide still running would overwrite the position.
    StopFreeGemsAnimations();
    NodeAnimations::Stop(*NextQuestionButton);
    NextQuestionButton->anchoredPosition.y = NextHiddenY;
    FreeGemsButton->anchoredPosition.x = CanvasWidth / 2 + 142;

    // Next arrives first and free gems follows: the slides end about 1.25 s and 1.5 s after Load.
    // The link ties the call to this screen's lifetime, because the callback uses its members.
    buttonsIn_ = Engine::Tween::DelayedCall(ButtonsInAfter, [this] {
                     GameManager::Instance()->ReleaseInput();
                     Engine::NodeTweens::MoveY(*NextQuestionButton, NextShownY, SlideSeconds)
                         ->SetEase(Engine::Ease::OutBack);
                     FreeGemsButton->SetActive(true);
                     Engine::NodeTweens::MoveX(*FreeGemsButton, FreeGemsShownX, SlideSeconds)
                         ->SetEase(Engine::Ease::OutBack)
                         ->SetDelay(SlideSeconds)
                         ->OnStart([] {
                             AudioManager::Instance().Play(AudioManager::Names::Left_Right_Button_Appear, false);
                         })
                         ->OnComplete([this] {
                             FreeGemsButton->rotation = 0;
                             // Loops without end, so it runs until StopFreeGemsAnimations is
                             // called.
                             Engine::NodeTweens::PunchRotation(*FreeGemsButton, WobbleDegrees, WobbleSeconds, 5, 1)
                                 ->SetLoops(-1);
                         });
                     // A dialog that opened during the first second has cancelled the auto-advance.
                     if (!autoAdvanceStopped_) ShowNextProgress();
                 })->SetLink(LifetimeToken());
    UpdateBg();
}

// Follows the tweened amount: at 0.5 the window is 166 of 332 wide. The clamp keeps the width
// within the fill for amounts outside 0 to 1.
void StageCompleteScene::Layout() {
    progressWindow_->sizeDelta.x =
        std::clamp(NextButtonProgressImage->fillAmount, 0.0f, 1.0f) * NextButtonProgressImage->sizeDelta.x;
}

void StageCompleteScene::UpdateBg() { SceneBackground::Apply(*BackgroundImage, false); }

// Restarts from empty; the old tween is killed first so that two never drive the same amount.
// Running to the end counts as a tap on Next.
void StageCompleteScene::ShowNextProgress() {
    if (fill_) fill_->Kill();
    NextButtonProgressImage->fillAmount = 0;
    fill_ = Engine::NodeTweens::Fill(*NextButtonProgressImage, 1, AutoAdvanceSeconds)
                ->SetEase(Engine::Ease::Linear)
                ->OnComplete([this] {
                    NextButtonProgressImage->fillAmount = 1;
                    OnNextQuestionClick();
                });
}

void StageCompleteScene::StopNextProgress() {
    // Remembered as well as killing the fill, because the stop may come before the buttons are in,
    // when there is no fill yet. Load clears it.
    autoAdvanceStopped_ = true;
    if (fill_) fill_->Kill();
    fill_.reset();
    NextButtonProgressImage->fillAmount = 0;
}

void StageCompleteScene::OnNextQuestionClick() {
    if (leaving_) return;  // a tap and the end of the auto-advance in the same moment
    // Stays set until the next Load, so ShowNextPuzzle runs once per visit.
    leaving_ = true;
    StopFreeGemsAnimations();
    if (fill_) fill_->Kill();
    fill_.reset();
    GameManager::Instance()->ShowNextPuzzle();
}

void StageCompleteScene::OnFreeGemsClick() {
    // Stopped before the dialog opens, so the screen does not move on behind it.
    StopNextProgress();
    if (OpenFreeGemDialog) OpenFreeGemDialog();
    else Engine::Log::Error("The free-gems dialog is not available; the button opens nothing");
}

// Regaining focus does not restart the fill; from here the player leaves with Next.
void StageCompleteScene::OnFocusDisable() { StopNextProgress(); }

void StageCompleteScene::OnFocusEnable() {
    if (auto* topBar = GameManager::Instance()->TopBarPanel) topBar->ShowAsDefault();
}

void StageCompleteScene::OnEnable() {
    // A nonzero handle means both listeners are attached. Without this check a repeated enable
    // would add them twice, and one tap would run its handler twice.
    if (nextListener_) return;
    nextListener_ = NextQuestionButton->AddListener([this] { OnNextQuestionClick(); });
    freeGemsListener_ = FreeGemsButton->AddListener([this] { OnFreeGemsClick(); });
}

void StageCompleteScene::OnDisable() {
    if (!nextListener_) return;
    NextQuestionButton->RemoveListener(nextListener_);
    FreeGemsButton->RemoveListener(freeGemsListener_);
    // Zero lets the next OnEnable attach again.
    nextListener_ = freeGemsListener_ = 0;
    if (fill_) fill_->Kill();
    fill_.reset();
}
