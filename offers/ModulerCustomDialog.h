#pragma once
#include <string>
#include <vector>

#include "offers/CustomBaseDialog.h"
#include "offers/CustomDialog.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

// The one view every remote-configured dialog is shown in: a title, a body
// text, the reward display of the dialog's type, the action button and an
// optional close button. Show applies the dialog's impression limits; the
// action plays a video or takes the gift for free. A gift is credited and
// saved the moment it is granted; the flying icons that follow only show it.
class ModulerCustomDialog : public CustomBaseDialog {
public:
    // The fixed highlight colour of remote dialog texts.
    static constexpr const char* HighlightColor = "#E41A6C";

    ModulerCustomDialog();

    // Fills the view from `dialog`.
    void Load(const CustomDialog::Dialog& dialog);
    // Opens the view when the dialog's limits allow it now; whether it opened.
    bool Show();
    void OnActionButtonClicked();
    // Credits and saves the gift of the loaded dialog, then shows it arriving.
    void GiveReward();
    // `str` with every occurrence of each non-empty text of `array` wrapped
    // in the highlight colour tag; unchanged when `color` is empty.
    static std::string ColorText(const std::string& str, const std::string& color,
                                 const std::vector<std::string>& array);

    const CustomDialog::Dialog& Dialog() const { return dialog_; }

    Engine::Text* TitleText = nullptr;
    Engine::Text* BodyText = nullptr;
    Engine::Button* ActionButton = nullptr;
    Engine::Text* ActionText = nullptr;
    Engine::Button* CloseButton = nullptr;
    Engine::Node* GemsObj = nullptr;
    Engine::Text* GemsValue = nullptr;
    Engine::Node* CoinsObj = nullptr;
    Engine::Text* CoinsValue = nullptr;
    Engine::Node* ChestObj = nullptr;
    Engine::Node* BingoObj = nullptr;
    Engine::Node* MixObj = nullptr;
    Engine::Text* MixCoinsValue = nullptr;
    Engine::Text* MixGemsValue = nullptr;
    Engine::Node* Special_1_Obj = nullptr;
    Engine::Node* Special_2_Obj = nullptr;

private:
    // Builds one reward display in the panel's middle, switched off.
    Engine::Node* AddRewardDisplay(const std::string& name);
    // The grant once the action succeeded: closes the view, then pays once.
    void Grant();

    CustomDialog::Dialog dialog_;
    bool granted_ = false;
    bool videoRunning_ = false;
};
