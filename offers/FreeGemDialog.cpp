/*
 * Offers a fixed number of gems for watching a rewarded video. The watch button's state is
 * refreshed when the dialog opens and on each frame while it is active. A tap checks the
 * connection, hides the dialog and asks AdvertManager for the video; the gems are credited in the
 * callback passed to it, not by the tap.
 */
#include "offers/FreeGemDialog.h"

#include "engine/scene/Image.h"
#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "offers/AdvertManager.h"
#include "offers/RewardGrant.h"
#include "offers/VideoButtonState.h"
#include "services/EventLogger.h"
#include "shell/GameManager.h"
#include "shell/NoNetworkDialog.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

FreeGemDialog::FreeGemDialog() : CommonDialog("FreeGemDialog", {860, 820}) {
    AddPanelTitle("Free Gems");
    Widgets::Picture(*Content, "GemIcon", "Textures/UI/gem", {-110, 90}, {180, 180})->preserveAspect = true;
    auto amount = Widgets::Label(*Content, "Amount", "+" + std::to_string(Gems), {110, 90}, {260, 140},
                                 Style::HeadingSize * 1.3f, true);
    amount->color = Style::TextDark;
    auto note = Widgets::Label(*Content, "Note", "Watch a short video to get them.", {0, -80}, {720, 100},
                               Style::BodySize * 0.8f);
    note->color = Style::TextDark;
    WatchButton = Widgets::LabelButton(*Content, "WatchButton", "Watch", {0, -260}, {420, 140},
                                       "Textures/UI/button_primary", [this] { OnWatchVideoClick(); })
                      .get();
    AddCloseButton([this] { Hide(); });
}

void FreeGemDialog::Show() {
    // Refreshed before the opening animation, so the button does not first appear in an outdated
    // state.
    VideoButtonState::Refresh(*WatchButton);
    ShowAnim();
}

void FreeGemDialog::Hide() { HideAnim(); }

void FreeGemDialog::Update(float) {
    if (ActiveSelf()) VideoButtonState::Refresh(*WatchButton);
}

void FreeGemDialog::OnWatchVideoClick() {
    GameManager* game = GameManager::Instance();
    // Checked before hiding, so without a connection this dialog stays open and the player can try
    // again.
    if (!game->HasInternet()) {
        if (game->NoNetworkDialog) game->NoNetworkDialog->Show();
        return;
    }
    Hide();
    if (!AdvertManager::Instance) return;
    // The reward callback captures nothing and uses only static constants, so it does not depend
    // on this dialog still existing when the video ends.
    AdvertManager::Instance->ShowRewardedAd(
        Placement,
        [] {
            EventLogger::VideoAdView(Placement);
            RewardGrant::CreditAndFly(Currency::Gem, Gems);
        },
        nullptr);
}
