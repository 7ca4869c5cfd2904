#pragma once
#include "offers/HouseAdSettings.h"
#include "offers/MediationService.h"

class HouseAdPanel;

// The desktop mediation service: it "loads" our own house ad after the load
// delay of the settings (failing that share of loads the settings ask for),
// plays it in the HouseAdPanel and reports each step as a mediation service
// does: loaded, load failed, displayed, display failed, revenue paid (0 USD:
// the ad is our own), reward received and hidden.
class HouseAdProvider : public MediationService {
public:
    static constexpr const char* NetworkName = "HouseAds";

    explicit HouseAdProvider(HouseAdPanel* panel = nullptr);
    // Where the ad plays (the panel is built with the scene, after the service).
    void SetPanel(HouseAdPanel* panel) { panel_ = panel; }

    void SetHasUserConsent(bool hasConsent) override { hasConsent_ = hasConsent; }
    void Initialize() override;
    void SetDebugTools(bool on) override { debugTools_ = on; }
    void LoadRewardedAd() override;
    bool IsRewardedAdReady() const override { return ready_; }
    void ShowRewardedAd(const std::string& placement) override;
    void Update(float deltaSeconds) override;

    bool HasUserConsent() const { return hasConsent_; }
    bool Loading() const { return loading_; }

private:
    void OnPanelClosed(bool rewarded);

    HouseAdPanel* panel_;
    HouseAdSettings settings_;
    bool hasConsent_ = false;
    bool debugTools_ = false;
    bool initializing_ = false;
    bool loading_ = false;
    bool ready_ = false;
    double loadSecondsLeft_ = 0;
};
