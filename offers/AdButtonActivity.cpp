/*
 * Turns a tap on the given button into a rewarded-video request and relays its outcome to the
 * callbacks set on this object.
 */
#include "offers/AdButtonActivity.h"

#include "engine/core/Log.h"
#include "engine/scene/Button.h"
#include "offers/AdvertManager.h"

AdButtonActivity::AdButtonActivity(Engine::Button& button, std::string placementId)
    : PlacementId(std::move(placementId)), _button(&button) {
    _button->AddListener([this] { OnClick(); });
}

void AdButtonActivity::OnClick() {
    if (!AdvertManager::Instance) {
        Engine::Log::Error("No rewarded-video service; the video button does nothing");
        if (OnFail) OnFail();
        return;
    }
    // Both lambdas hold this object, so it must outlive the request; OnSuccess and OnFail are
    // looked up when the outcome arrives, not at the tap.
    AdvertManager::Instance->ShowRewardedAd(
        PlacementId,
        [this] {
            if (OnSuccess) OnSuccess();
        },
        [this] {
            if (OnFail) OnFail();
        });
}
