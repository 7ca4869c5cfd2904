/*
 * Builds the store sheet once, hidden, and then slides it in or drops it out on request. Show asks
 * each row for its status, stacks the active ones and starts the slide; Hide undoes the focus
 * change and puts the sheet back at its starting height. The node's active flag is the open state
 * that Shown reads, so both methods test it before they change it.
 */
#include "offers/StoreDialog.h"

#include "economy/TopBarPanel.h"
#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "offers/CoinPackAdButton.h"
#include "offers/FreeDailyButton.h"
#include "offers/PurchaseCompleteDialog.h"
#include "shell/GameManager.h"
#include "shell/NoNetworkDialog.h"
#include "shell/SceneManager.h"
#include "shell/Style.h"
#include "shell/Transitionable.h"
#include "shell/Widgets.h"
#include "shell/audio/AudioManager.h"

namespace {
constexpr float SheetHeight = 1760;
constexpr float HeaderHeight = 180;
constexpr float RowGap = 40;
}  // namespace

StoreDialog::StoreDialog() : Engine::Node("StoreDialog") {
    StretchToParent();
    auto backdrop = AddNew<Engine::Image>("Backdrop");
    backdrop->StretchToParent();
    backdrop->color = Style::DialogDim;
    backdrop->blocksPointer = true;

    auto sheet = AddNew<Engine::ScrollView>("ScrollView");
    // Anchor and pivot are both at the top centre, so anchoredPosition.y is the sheet's top edge
    // measured from the top of the screen: -160 leaves 160 units for the top bar.
    sheet->anchorMin = sheet->anchorMax = {0.5f, 1};
    sheet->pivot = {0.5f, 1};
    sheet->sizeDelta = {1040, SheetHeight};
    sheet->anchoredPosition = {0, HiddenY};
    ScrollView = sheet.get();
    auto face = sheet->AddNew<Engine::Image>("Sheet");
    face->StretchToParent();
    face->SetSprite("Textures/UI/panel");
    face->drawMode = Engine::Image::DrawMode::Sliced;
    if (!face->GetSprite()) face->color = Style::PanelFill;
    face->SetAsFirstSibling();

    Engine::Node& content = *sheet->Content();
    auto title = Widgets::Label(content, "Title", "Store", {0, -90}, {800, 120}, Style::HeadingSize, true);
    title->anchorMin = title->anchorMax = {0.5f, 1};
    title->color = Style::TextDark;
    FreeDaily = content.AddNew<FreeDailyButton>().get();
    CoinPack = content.AddNew<CoinPackAdButton>().get();
    // The order here is the order from top to bottom in ArrangeRows.
    rows_ = {FreeDaily, CoinPack};

    auto confirm = AddNew<PurchaseCompleteDialog>();
    confirm->OnClosed = [this] { Hide(); };
    PurchaseComplete = confirm.get();
    SetActive(false);
}

void StoreDialog::Show() {
    GameManager* game = GameManager::Instance();
    if (!game->HasInternet()) {
        // An already open store keeps the bar's store look, even though this call ends at the
        // no-network dialog.
        if (game->TopBarPanel && !Shown()) game->TopBarPanel->ShowAsDefault();
        if (game->NoNetworkDialog) game->NoNetworkDialog->Show();
        return;
    }
    if (game->TopBarPanel) game->TopBarPanel->ShowAsStore();
    // Tested before SetActive turns Shown true, so calling Show on an open store does not take the
    // focus away twice.
    if (!Shown() && game->SceneManager && game->SceneManager->CurrentActiveScene)
        game->SceneManager->CurrentActiveScene->OnFocusDisable();
    // Every row is asked, hidden ones too, so the free-coins row comes back
    // six hours after its reward without a restart.
    for (StoreRow* row : rows_) row->UpdateStatus();
    // Has to follow the status updates, because it places rows by their active flag.
    ArrangeRows();
    // It keeps its place under the top bar, whose store look it needs.
    SetActive(true);
    // Two slides running together would both drive the sheet's height.
    if (slide_) slide_->Kill();
    slide_ = Engine::NodeTweens::MoveY(*ScrollView, ShownY, SlideSeconds);
    slide_->SetEase(Engine::Ease::OutCubic);
    AudioManager::Instance().Play(AudioManager::Names::Dialog_Appear, false);
}

void StoreDialog::Hide() {
    if (!Shown()) return;
    GameManager* game = GameManager::Instance();
    if (game->SceneManager && game->SceneManager->CurrentActiveScene)
        game->SceneManager->CurrentActiveScene->OnFocusEnable();
    else if (game->TopBarPanel)
        game->TopBarPanel->ShowAsDefault();
    if (slide_) slide_->Kill();
    slide_.reset();
    SetActive(false);
    // No closing slide is played; the jump gives the next Show its starting point.
    ScrollView->anchoredPosition.y = HiddenY;
    AudioManager::Instance().Play(AudioManager::Names::Dialog_Disappear, false);
}

void StoreDialog::ShowPurchaseComplete() {
    if (Shown()) PurchaseComplete->Show();
}

// Each active row takes 250 + 40 = 290 units below the 180-unit header. Two rows sit at -180 and
// -470 and give a content height of 760; if one is inactive, the other moves up to -180 and the
// height is 470.
void StoreDialog::ArrangeRows() {
    float y = -HeaderHeight;
    for (StoreRow* row : rows_) {
        if (!row->ActiveSelf()) continue;
        row->anchoredPosition = {0, y};
        y -= StoreRow::Height + RowGap;
    }
    ScrollView->Content()->sizeDelta.y = -y;
}
