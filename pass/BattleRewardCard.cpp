/*
 * Builds one reward card and switches it between its locked, claimable and claimed looks. The
 * constructor creates the pictures and labels; Setup then fills them from a rank's asset, picks
 * the reward face that may pulse and leaves the card inactive. SetAsLocked, SetAsClaimable or
 * SetAsCompleted has to follow, since Setup applies no look of its own. A tap runs Claim, which
 * passes the card's index to the OnClick handlers if the card is claimable; the card itself pays
 * nothing.
 */
#include "pass/BattleRewardCard.h"

#include "content/AssetDownloadManager.h"
#include "content/CategoryData.h"
#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "foundation/prefs/NativeData.h"
#include "pass/PassRewardDataSO.h"
#include "play/CategoryIcons.h"
#include "shell/Style.h"

PassEvent<int> BattleRewardCard::OnClick;

namespace {
constexpr float EmblemY = 185;
constexpr float EmblemSize = 190;
constexpr float FaceY = -35;
constexpr float ChestY = -215;
constexpr float ChestSize = 130;
constexpr float ChestGapX = 78;
constexpr float ChestAlphaLocked = 128 / 255.0f;
// Indexed directly by chest grade, so a grade has to be 0, 1 or 2; a further grade needs its
// picture here.
const char* const ChestPictures[] = {"Textures/UI/chests/0/0", "Textures/UI/chests/1/0", "Textures/UI/chests/2/0"};

// An empty sprite name leaves the picture for Setup to fill. The parent keeps the node alive, so
// callers may store the raw pointer and drop the returned shared_ptr.
std::shared_ptr<Engine::Image> Picture(Engine::Node& parent, const std::string& name, const std::string& sprite,
                                       Engine::Vec2 position, Engine::Vec2 size) {
    auto image = parent.AddNew<Engine::Image>(name);
    if (!sprite.empty()) image->SetSprite(sprite);
    image->anchoredPosition = position;
    image->sizeDelta = size;
    image->preserveAspect = true;
    image->hideWithoutSprite = true;
    return image;
}

std::shared_ptr<Engine::Text> Label(Engine::Node& parent, const std::string& name, Engine::Vec2 position,
                                    Engine::Vec2 size, float fontSize, Engine::Color color) {
    auto text = parent.AddNew<Engine::Text>(name, "", fontSize, true);
    text->anchoredPosition = position;
    text->sizeDelta = size;
    text->color = color;
    text->bestFit = true;
    return text;
}

// A value face: an icon with its number under it.
Engine::Node* ValueFace(Engine::Node& parent, const std::string& name, const std::string& icon, Engine::Text*& value) {
    auto face = parent.AddNew<Engine::Node>(name);
    face->anchoredPosition = {0, FaceY};
    face->sizeDelta = {260, 220};
    // Setup finds this picture by the name "Icon" to put it in the fade group; under another name
    // it would drop out of the fade without an error.
    Picture(*face, "Icon", icon, {0, 25}, {150, 150});
    value = Label(*face, "Value", {0, -80}, {260, 64}, 52, Style::TextDark).get();
    return face.get();
}
}  // namespace

BattleRewardCard::BattleRewardCard() : Engine::Button("BattleRewardCard") {
    SetSprite("Textures/UI/pass_card_free");
    drawMode = DrawMode::Sliced;
    anchorMin = anchorMax = {0, 0.5f};
    pivot = {0, 0.5f};
    sizeDelta = {Width, Height};
    pressedScale = 0.97f;
    AddListener([this] { Claim(); });

    auto icon = Picture(*this, "Icon", "", {0, EmblemY}, {EmblemSize, EmblemSize});
    Icon = icon.get();
    // The shade has the emblem's place and size and gets the same sprite in Setup, so the dark
    // tint follows the emblem's outline. SetOverlayPercentage later shrinks it as the rank is
    // earned.
    auto overlay = Picture(*this, "OverlayIcon", "", {0, EmblemY}, {EmblemSize, EmblemSize});
    overlay->color = {0.1f, 0.05f, 0.2f, 0.7f};
    overlay->drawMode = DrawMode::Filled;
    overlay->fillMethod = FillMethod::Vertical;
    overlay->fillFromEnd = true;
    OverlayIcon = overlay.get();
    auto star = Picture(*this, "Star", "Textures/UI/star", {0, EmblemY - 70}, {96, 96});
    StarValue = Label(*star, "StarValue", {0, -2}, {70, 48}, 34, Style::TextDark).get();
    IconLock = Picture(*this, "IconLock", "Textures/UI/padlock", {0, EmblemY + 10}, {90, 90}).get();

    auto category = AddNew<Engine::Node>("Category");
    category->anchoredPosition = {0, FaceY};
    category->sizeDelta = {300, 240};
    Category = category.get();
    CatTitleValue = Label(*category, "CatTitleValue", {0, 95}, {300, 40}, 28, Style::Violet).get();
    CatBg = Picture(*category, "CatBg", "", {0, 0}, {150, 150}).get();
    CatIcon = Picture(*category, "CatIcon", "", {0, 0}, {130, 130}).get();
    CatName = Label(*category, "CatName", {0, -100}, {310, 48}, 34, Style::TextDark).get();
    Gem = ValueFace(*this, "Gem", "Textures/UI/dialog_gem", GemValue);
    Coin = ValueFace(*this, "Coin", "Textures/UI/dialog_coin", CoinValue);
    RewardLock = Picture(*this, "RewardLock", "Textures/UI/padlock", {0, FaceY}, {90, 90}).get();

    Chest1 = Picture(*this, "Chest1", "", {-ChestGapX, ChestY}, {ChestSize, ChestSize}).get();
    Chest2 = Picture(*this, "Chest2", "", {ChestGapX, ChestY}, {ChestSize, ChestSize}).get();
    Chest1Lock = Picture(*Chest1, "Chest1Lock", "Textures/UI/padlock", {0, -10}, {56, 56}).get();
    Chest2Lock = Picture(*Chest2, "Chest2Lock", "Textures/UI/padlock", {0, -10}, {56, 56}).get();

    Tick = Picture(*this, "Tick", "Textures/UI/tick", {Width / 2 - 50, Height / 2 - 50}, {90, 90}).get();
    Notify = Picture(*this, "Notify", "Textures/UI/notify_dot", {Width / 2 - 30, Height / 2 - 30}, {56, 56}).get();
    // Pink Deep: the brand pink, dark enough to read on the white card.
    auto tap = Label(*this, "TapHere", {0, -Height / 2 + 45}, {300, 56}, 40, Style::AccentDeep);
    tap->SetText("TAP HERE");
    TapHere = tap.get();

}

// May run again on the same card: the faces are hidden before one is chosen, and the fade groups
// are filled just once. An invalid asset gives a card with no reward face, no chests and index + 1
// on the star.
void BattleRewardCard::Setup(int index, const PassRewardDataSO& asset) {
    _index = index;
    SetName(std::to_string(index));
    // The fade groups hold the card's own pictures, so they are filled once
    // the card belongs to the track.
    if (ColorOpacity.ImageArray.empty()) {
        Engine::Image* star = dynamic_cast<Engine::Image*>(StarValue->Parent());
        ColorOpacity.Add(*this);
        ColorOpacity.Add(*Icon);
        ColorOpacity.Add(*CatBg);
        if (star) ColorOpacity.Add(*star);
        // The texts stay out of the fade: a locked card's pictures fade to
        // half, its lettering is drawn whole above them so it stays readable.
        FadeOpacity.Add(*CatIcon);
        for (Engine::Node* face : {Gem, Coin})
            if (auto* image = dynamic_cast<Engine::Image*>(face->FindChild("Icon"))) FadeOpacity.Add(*image);
    }
    StarValue->SetText(std::to_string(asset.Valid ? asset.Rank : index + 1));
    // A rank without its own badge falls back to a numbered picture: index 0 gives
    // Textures/rank_images/1, index 29 gives Textures/rank_images/30.
    const std::string emblem = asset.BadgeIcon.empty() ? "Textures/rank_images/" + std::to_string(index + 1) : asset.BadgeIcon;
    Icon->SetSprite(emblem);
    OverlayIcon->SetSprite(emblem);
    Category->SetActive(false);
    Gem->SetActive(false);
    Coin->SetActive(false);
    _currentClickable = nullptr;
    switch (asset.Valid ? asset.Kind() : PassRewardDataSO::FreeKind::None) {
        case PassRewardDataSO::FreeKind::Category: {
            // Without the manager, or when the lookup finds no category, the face still appears
            // with its title but with a blank name and no icon.
            const CategoryData* category =
                AssetDownloadManager::Instance ? AssetDownloadManager::Instance->CategoryByIndex(asset.FreeRewardPass.CategoryIndex)
                                               : nullptr;
            CatTitleValue->SetText("NEW CATEGORY");
            CatName->SetText(category ? category->DisplayName : std::string());
            CatBg->SetSprite(std::string());
            CatIcon->SetSprite(category ? CategoryIcons::For(*category) : nullptr);
            CatIcon->color = Engine::Color::White();
            Category->SetActive(true);
            _currentClickable = Category;
            break;
        }
        case PassRewardDataSO::FreeKind::Gems:
            GemValue->SetText(std::to_string(asset.FreeRewardPass.Gems));
            Gem->SetActive(true);
            _currentClickable = Gem;
            break;
        case PassRewardDataSO::FreeKind::Coins:
            CoinValue->SetText(std::to_string(asset.FreeRewardPass.Coins));
            Coin->SetActive(true);
            _currentClickable = Coin;
            break;
        case PassRewardDataSO::FreeKind::HardMode:
            CatTitleValue->SetText("NEW GAME MODE");
            CatName->SetText("Hardmode");
            CatBg->SetSprite("Textures/UI/hardmode_rounded");
            CatIcon->SetSprite("Textures/Category/hard_mode");
            CatIcon->color = Engine::Color::White();
            Category->SetActive(true);
            _currentClickable = Category;
            break;
        case PassRewardDataSO::FreeKind::None:
            break;
    }
    const std::vector<int> grades = asset.Valid ? asset.ChestGrades() : std::vector<int>{};
    Engine::Image* chests[] = {Chest1, Chest2};
    for (int slot = 0; slot < 2; ++slot) {
        const bool shown = slot < static_cast<int>(grades.size());
        chests[slot]->SetActive(shown);
        if (shown) chests[slot]->SetSprite(ChestPictures[grades[slot]]);
    }
    // One chest sits in the middle.
    Chest1->anchoredPosition.x = grades.size() == 1 ? 0 : -ChestGapX;
    _active = false;
}

// The padlocks are children of the chests, so a chest that Setup hid takes its padlock with it and
// both can be switched here without asking how many chests the rank has.
void BattleRewardCard::SetChestsLocked(bool locked) {
    for (Engine::Image* chest : {Chest1, Chest2}) chest->color.a = locked ? ChestAlphaLocked : 1.0f;
    Chest1Lock->SetActive(locked);
    Chest2Lock->SetActive(locked);
}

// Killing the tween part way can leave the face slightly enlarged, so its scale is put back to 1.
// May be called when no pulse is running.
void BattleRewardCard::StopPulse() {
    if (pulse_) pulse_->Kill();
    pulse_.reset();
    if (_currentClickable) _currentClickable->scale = {1, 1};
}

bool BattleRewardCard::Pulsing() const { return pulse_ && pulse_->IsActive(); }

// The shade starts full, as for a rank with nothing earned. For the rank in progress
// SetOverlayPercentage has to come after this call, or its value would be overwritten with 1.
void BattleRewardCard::SetAsLocked() {
    StopPulse();
    SetSprite("Textures/UI/pass_card_locked");
    ColorOpacity.ColorTo(LockedGrey);
    FadeOpacity.FadeTo(0.5f);
    // Violet would sink into the greyed card: the title turns to the dark lettering colour.
    CatTitleValue->color = Style::TextDark;
    OverlayIcon->SetActive(true);
    OverlayIcon->fillAmount = 1;
    IconLock->SetActive(true);
    RewardLock->SetActive(true);
    Tick->SetActive(false);
    TapHere->SetActive(false);
    Notify->SetActive(false);
    SetChestsLocked(true);
    _active = false;
}

// Reverses what SetAsLocked sets, item by item, so a picture or colour newly changed there needs
// its counterpart here.
void BattleRewardCard::ShowUnlocked(bool claimed) {
    StopPulse();
    SetSprite("Textures/UI/pass_card_free");
    ColorOpacity.ColorTo(Engine::Color::White());
    FadeOpacity.FadeTo(1.0f);
    CatTitleValue->color = Style::Violet;
    OverlayIcon->SetActive(false);
    IconLock->SetActive(false);
    RewardLock->SetActive(false);
    Tick->SetActive(claimed);
    // The hint depends on a stored flag that Claim sets, so once a claimable card has been tapped,
    // later calls leave it hidden on the other cards too.
    TapHere->SetActive(!claimed && !NativeData::Instance().GetKey<bool>(PrefKeys::PASS_REWARD_CLICKED, false));
    Notify->SetActive(!claimed);
    SetChestsLocked(false);
}

void BattleRewardCard::SetAsClaimable() {
    ShowUnlocked(false);
    if (_currentClickable) {
        _currentClickable->scale = {1, 1};
        // Repeats until StopPulse kills it. An asset with no free reward leaves _currentClickable
        // null: such a card does not pulse, but it still becomes active and can be tapped.
        pulse_ = Engine::NodeTweens::PunchScale(*_currentClickable, {PulseStrength, PulseStrength}, PulseSeconds, 2, 1.0f);
        pulse_->SetLoops(-1)->SetEase(Engine::Ease::Linear);
    }
    _active = true;
}

void BattleRewardCard::SetAsCompleted() {
    ShowUnlocked(true);
    _active = false;
}

// Turns the earned share into the shaded one: 30 percent earned gives a fillAmount of 0.7, 0 gives
// 1 and 100 gives 0. Nothing is clamped here, so the caller keeps the value in range.
void BattleRewardCard::SetOverlayPercentage(float percentage) {
    OverlayIcon->SetActive(true);
    OverlayIcon->fillAmount = 1 - percentage / 100.0f;
}

// A tap stops the pulse, then goes no further on an inactive card. The flag is stored before the
// event is raised, so a handler that refreshes the cards already finds the hint switched off.
void BattleRewardCard::Claim() {
    StopPulse();
    if (!_active) return;
    NativeData::Instance().SetKey<bool>(PrefKeys::PASS_REWARD_CLICKED, true);
    OnClick.Raise(_index);
}
