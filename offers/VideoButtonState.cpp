/*
 * Derives a button's state and label afresh at each call, keeping nothing in between.
 */
#include "offers/VideoButtonState.h"

#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "offers/AdvertManager.h"
#include "shell/GameManager.h"
#include "shell/Widgets.h"

void VideoButtonState::Refresh(Engine::Button& button) {
    // Offline the tap must still answer: it opens the no-network dialog.
    auto* game = GameManager::Instance();
    const bool offline = game && !game->HasInternet();
    // Being offline settles the answer before the advert manager is asked; a missing manager
    // counts as no video.
    const bool ready = offline || (AdvertManager::Instance && AdvertManager::Instance->IsRewardedVideoAvailable());
    button.interactable = ready;
    if (auto* label = Widgets::ButtonLabel(button)) {
        const char* text = ready ? "Watch" : "Loading...";
        // Repeated calls leave an unchanged label alone.
        if (label->GetText() != text) label->SetText(text);
    }
}
