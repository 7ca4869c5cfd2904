/*
 * Shows the category of a tapped bingo cell and starts its level. Show keeps a copy of the cell,
 * and OnPlayClick works from that copy, so the caller's data need not outlive the call. A copy
 * without a category makes the play button do nothing.
 */
#include "bingo/BingoCatPlayDialog.h"

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "foundation/prefs/NativeData.h"
#include "play/CategoryIcons.h"
#include "shell/GameManager.h"
#include "shell/Style.h"
#include "shell/Widgets.h"
#include "shell/audio/AudioManager.h"

BingoCatPlayDialog::BingoCatPlayDialog() : CommonDialog("BingoCatPlayDialog", {820, 820}) {
    auto title = Widgets::Label(*Content, "TitleLabel", "", {0, 300}, {700, 110}, Style::HeadingSize, true);
    title->color = Style::TextDark;
    title->bestFit = true;
    TitleLabel = title.get();
    auto icon = Widgets::Picture(*Content, "IconImage", "", {0, 40}, {300, 300});
    icon->preserveAspect = true;
    icon->hideWithoutSprite = true;
    IconImage = icon.get();
    Widgets::LabelButton(*Content, "PlayButton", "PLAY", {0, -280}, {520, Style::ButtonHeight},
                         "Textures/UI/button_primary", [this] { OnPlayClick(); });
    AddCloseButton([this] { Hide(); });
}

void BingoCatPlayDialog::Show(const BingoCellData& cell) {
    _bingoData = cell;
    if (cell.CategoryData) {
        TitleLabel->SetText(cell.CategoryData->DisplayName);
        IconImage->SetSprite(CategoryIcons::For(*cell.CategoryData));
    }
    ShowAnim();
}

void BingoCatPlayDialog::Hide() { HideAnim(); }

void BingoCatPlayDialog::OnPlayClick() {
    if (!_bingoData.CategoryData) return;
    Hide();
    AudioManager::Instance().Play(AudioManager::Names::Select_Category, false);
    // The cell is stored before the game is shown, so the key is in place when the level begins.
    // Row 2, column 1 becomes "2,1", with a comma, unlike the trail code "21" that
    // BingoCellData::Code gives.
    NativeData::Instance().SetKey(PrefKeys::BINGO_CELL_PLAY,
                                  std::to_string(_bingoData.Row) + "," + std::to_string(_bingoData.Col));
    GameManager::Instance()->ShowGame(*_bingoData.CategoryData);
}
