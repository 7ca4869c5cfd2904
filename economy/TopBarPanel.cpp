#include "economy/TopBarPanel.h"

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "foundation/save/StorageManager.h"
#include "shell/GameManager.h"
#include "shell/MenuDialog.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

namespace {
// One rounded value holder with its icon and number.
Engine::Text* AddValue(Engine::Node& bar, const std::string& name, const std::string& icon, float x,
                       Engine::Node*& holder) {
    auto pill = bar.AddNew<Engine::Image>(name);
    pill->SetSprite("Textures/UI/pill");
    pill->drawMode = Engine::Image::DrawMode::Sliced;
    if (!pill->GetSprite()) pill->color = {0, 0, 0, 0.35f};
    pill->sizeDelta = {300, 96};
    pill->anchoredPosition = {x, 0};
    Widgets::Picture(*pill, "Icon", icon, {-130, 0}, {96, 96});
    auto text = Widgets::Label(*pill, "Value", "0", {20, 0}, {200, 80}, Style::NumberSize, true);
    text->shadowColor = Style::TextShadow;
    holder = pill.get();
    return text.get();
}
}  // namespace

TopBarPanel::TopBarPanel() : Engine::Node("TopBarPanel") {
    anchorMin = {0, 1};
    anchorMax = {1, 1};
    pivot = {0.5f, 1};
    sizeDelta = {0, 160};
    anchoredPosition = {0, -20};
    coinText_ = AddValue(*this, "CoinValue", "Textures/UI/coin", -260, CoinValue);
    gemText_ = AddValue(*this, "GemValue", "Textures/UI/gem", 100, GemValue);
    auto menu = Widgets::IconButton(*this, "MenuButton", "Textures/UI/menu", {430, 0}, 110, [] {
        if (auto* dialog = GameManager::Instance()->MenuDialog) dialog->Show();
    });
    MenuButton = menu.get();
}

void TopBarPanel::Initialize() {
    initialized_ = true;
    Refresh();
}

void TopBarPanel::Refresh() {
    if (!initialized_) return;
    const auto& record = GameManager::Instance()->StorageManager->GameData;
    coinText_->SetText(std::to_string(record.Coin));
    gemText_->SetText(std::to_string(record.Gem));
}

void TopBarPanel::ShowAsDefault() {
    SetActive(true);
    MenuButton->SetActive(true);
    Refresh();
}

void TopBarPanel::ShowAsGame() {
    SetActive(true);
    MenuButton->SetActive(true);
    Refresh();
}
