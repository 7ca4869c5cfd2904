/*
 * Builds a keypad dialog in which the text field itself is the only store of the number being
 * typed. Each key edits that text; the gem and coin buttons parse it, add it to the matching
 * balance in the saved game data, save, refresh the top bar and close the dialog. Text that does
 * not parse leaves the balance, the save and the dialog as they were.
 */
#include "native/ValueAdDebugDialog.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "economy/TopBarPanel.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "foundation/log/Debug.h"
#include "foundation/save/StorageManager.h"
#include "shell/GameManager.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

ValueAdDebugDialog::ValueAdDebugDialog() : CommonDialog("ValueAdDebugDialog", {900, 1300}) {
    AddPanelTitle("Add Values");
    auto field = Content->AddNew<Engine::Image>("Field");
    field->SetSprite("Textures/UI/pill");
    field->drawMode = Engine::Image::DrawMode::Sliced;
    if (!field->GetSprite()) field->color = {1, 1, 1, 1};
    field->sizeDelta = {600, 120};
    field->anchoredPosition = {0, 380};
    auto text = field->AddNew<Engine::Text>("valueTxt", "", Style::NumberSize, true);
    text->StretchToParent(20, 0, 20, 0);
    text->color = Style::TextLight;
    valueTxt = text.get();
    const char* keys = "123456789-0<";
    // Lays the twelve keys out in rows of three: the remainder picks the column and the integer
    // quotient the row. Index 4, the key 5, lands at x = -220 + 220 = 0 and y = 220 - 140 = 80.
    for (int i = 0; i < 12; ++i) {
        const char key = keys[i];
        const std::string label = key == '<' ? "Del" : std::string(1, key);
        const float x = -220.0f + 220.0f * (i % 3);
        const float y = 220.0f - 140.0f * (i / 3);
        Widgets::LabelButton(*Content, std::string("Key") + (key == '<' ? "Del" : key == '-' ? "Minus" : label), label,
                             {x, y}, {190, 120}, "Textures/UI/button_secondary", [this, key] { Type(key); });
    }
    Widgets::LabelButton(*Content, "GemButton", "+ Gems", {-190, -470}, {340, 130}, "Textures/UI/button_gem",
                         [this] { UpdateGem(); });
    Widgets::LabelButton(*Content, "CoinButton", "+ Coins", {190, -470}, {340, 130}, "Textures/UI/button_coin",
                         [this] { UpdateCoin(); });
    AddCloseButton([this] { Hide(); });
}

void ValueAdDebugDialog::Show() {
    valueTxt->SetText("");
    ShowAnim();
}

void ValueAdDebugDialog::Hide() { HideAnim(); }

void ValueAdDebugDialog::Type(char key) {
    std::string text = valueTxt->GetText();
    if (key == '<') {
        if (!text.empty()) text.pop_back();
    } else if (key == '-') {
        // A minus is taken only into an empty field, so the sign can stand nowhere but in front.
        if (text.empty()) text = "-";
    } else if (key >= '0' && key <= '9' && text.size() < 11) {
        // The eleven-character limit is just enough for -2147483648; further digits are dropped.
        // An unsigned eleven-digit number still fits the field but is refused later by TypedValue.
        text += key;
    }
    valueTxt->SetText(text);
}

std::optional<int> ValueAdDebugDialog::TypedValue() const {
    const std::string& text = valueTxt->GetText();
    int value = 0;
    // The parse must consume the whole text. A lone minus and a number beyond the range of int
    // both come back as errors, so neither reaches a balance.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool ValueAdDebugDialog::AddTyped(std::int32_t& balance) {
    const auto value = TypedValue();
    if (!value) {
        Debug::LogWarning("Not a whole number: \"" + valueTxt->GetText() + "\"; nothing changed");
        return false;
    }
    // The sum is made in 64 bits so that it cannot overflow before the clamp: 50 with -80 typed
    // gives -30 and is stored as 0, while a full balance plus 1 stays at 2147483647.
    const long long sum = static_cast<long long>(balance) + *value;
    balance = static_cast<std::int32_t>(std::clamp<long long>(sum, 0, std::numeric_limits<std::int32_t>::max()));
    return true;
}

void ValueAdDebugDialog::UpdateGem() {
    auto* game = GameManager::Instance();
    // AddTyped changes the balance in place through the reference, so SaveData has to come after
    // it. On refusal the dialog stays open with the text still there to correct.
    if (!AddTyped(game->StorageManager->GameData.Gem)) return;
    game->StorageManager->SaveData();
    if (game->TopBarPanel) game->TopBarPanel->UpdateGem();
    Hide();
}

void ValueAdDebugDialog::UpdateCoin() {
    auto* game = GameManager::Instance();
    if (!AddTyped(game->StorageManager->GameData.Coin)) return;
    game->StorageManager->SaveData();
    if (game->TopBarPanel) game->TopBarPanel->UpdateCoin();
    Hide();
}
