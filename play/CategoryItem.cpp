/*
 * Builds a category tile, fills it with a category's state and runs its slot-machine spin. Load
 * sets a resting tile in one go. ShowSlot starts a chain instead: the opening tweens end in a
 * callback that starts SlotRoutine, which cycles categories, calls Load for the final one and
 * starts the landing tweens, and the last of these calls Land. The handles slot_ and slotTweens_
 * together say whether a spin is under way and let a new spin cancel the old. Callbacks that
 * outlive a call hold weak pointers, since the tile may be gone by then.
 */
#include "play/CategoryItem.h"

#include <algorithm>

#include "content/CategoryManager.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "engine/task/WaitSeconds.h"
#include "engine/tween/Tween.h"
#include "foundation/prefs/NativeData.h"
#include "play/CategoryIcons.h"
#include "shell/GameManager.h"
#include "shell/Style.h"
#include "shell/Widgets.h"

namespace {
// Tile layout (the 300 × 340 tile picture): icon centred 130 from the top,
// name 270 from the top, markers on the top-right corner.
constexpr float IconY = 40;
constexpr float IconSize = 176;
// The name's box: between the icon's foot and the price badge's top, clear
// of the tile's rounded edges.
constexpr float LabelY = -88;
// Centred at -88, the box runs from -50 to -126: just under the icon's foot at -48 and just above
// the badge's top at -130. Changing any of these sizes means checking the others.
constexpr Engine::Vec2 LabelSize{248, 76};
constexpr Engine::Vec2 CornerMarker{118, 138};
constexpr float MarkerSize = 92;
constexpr Engine::Vec2 BadgeSize{168, 72};
// The price badge overlaps the tile's lower edge by 40 of its 72 units.
constexpr float BadgeY = -CategoryItem::Height / 2 - BadgeSize.y / 2 + 40;
// The new-unlock shake and burst.
constexpr float MarkDelay = 0.25f;
constexpr float ShakeSeconds = 1.0f;
constexpr float ShakeStrength = 0.5f;
constexpr int ShakeVibrato = 6;
constexpr float ShakeRandomness = 90;
// The shake runs from 0.25 to 1.25 seconds and the burst fades in from 1 to 1.25, so both end
// together.
constexpr float BurstDelay = 1.0f;
constexpr float BurstFade = 0.25f;

std::shared_ptr<Engine::Image> Marker(Engine::Node& parent, const std::string& name, const std::string& sprite) {
    auto image = Widgets::Picture(parent, name, sprite, CornerMarker, {MarkerSize, MarkerSize});
    image->SetActive(false);
    return image;
}
}  // namespace

CategoryItem::CategoryItem(std::string name) : Engine::Node(std::move(name)) {
    sizeDelta = {Width, Height};
    auto body = AddNew<Engine::Button>("Rectangle");
    body->SetSprite("Textures/UI/tile");
    body->drawMode = Engine::Image::DrawMode::Sliced;
    if (!body->GetSprite()) body->color = Style::PanelFill;
    body->sizeDelta = {Width, Height};
    body->AddListener([this] {
        if (OnClick) OnClick(*this);
    });
    Rectangle = body.get();
    Button = body.get();

    // This card stays hidden here and is handed to HardMode at the end of the constructor.
    auto card = body->AddNew<Engine::Image>("RoundedRect");
    card->drawMode = Engine::Image::DrawMode::Sliced;
    card->hideWithoutSprite = true;
    card->StretchToParent();
    card->SetActive(false);

    auto icon = body->AddNew<Engine::Image>("Icon");
    icon->preserveAspect = true;
    icon->hideWithoutSprite = true;
    icon->sizeDelta = {IconSize, IconSize};
    icon->anchoredPosition = {0, IconY};
    Icon = icon.get();

    // The slot holds the name's place on the tile, so the label itself rests at y 0. The spin
    // moves the label to 50 and back to 0; placed directly on the body, it would land on the
    // tile's centre instead of at -88.
    auto slot = body->AddNew<Engine::Node>("LabelSlot");
    slot->sizeDelta = LabelSize;
    slot->anchoredPosition = {0, LabelY};
    labelSlot_ = slot.get();
    auto label = slot->AddNew<Engine::Text>("Label", "", 36, true);
    label->sizeDelta = LabelSize;
    label->bestFit = true;
    // One line down to 30, then two lines down to 22.
    label->wrapFontSize = 30;
    label->minFontSize = 22;
    label->lineSpacing = 1.0f;
    label->color = Style::TextDark;
    Label = label.get();

    auto padlock = Widgets::Picture(*body, "LockUI", "Textures/UI/padlock", {0, IconY}, {128, 128});
    padlock->SetActive(false);
    LockUI = padlock.get();
    CompletedImage = Marker(*body, "CompletedImage", "Textures/UI/tick").get();
    LatestImage = Marker(*body, "LatestImage", "Textures/UI/new_marker").get();
    auto latest = LatestImage->AddNew<Engine::Text>("LatestLabel", "NEW", 26, true);
    latest->StretchToParent();
    latest->rotation = 12;
    latest->shadowColor = Style::TextShadow;
    LatestLabel = latest.get();

    auto bingo = Widgets::Picture(*body, "BingoPosUI", "Textures/UI/bingo_marker", CornerMarker, {80, 80});
    // The cell reads letter then number ("I2") on the ball's white spot.
    auto row = bingo->AddNew<Engine::Text>("BingoPosRowText", "", 28, true);
    row->sizeDelta = {24, 36};
    row->anchoredPosition = {10, 2};
    row->color = Style::TextDark;
    auto column = bingo->AddNew<Engine::Text>("BingoPosColText", "", 28, true);
    column->sizeDelta = {24, 36};
    column->anchoredPosition = {-9, 2};
    column->color = Style::TextDark;
    bingo->SetActive(false);
    BingoPosUI = bingo.get();
    BingoPosRowText = row.get();
    BingoPosColText = column.get();

    auto badge = Widgets::Picture(*body, "CostObj", "Textures/UI/price_badge", {0, BadgeY}, BadgeSize);
    badge->drawMode = Engine::Image::DrawMode::Sliced;
    badge->preserveAspect = false;
    // The gem takes the badge's left 74 of 180 units; the number is centred in the rest.
    const float gemPart = BadgeSize.x * 74 / 180;
    // With a badge 168 wide the gem part is about 69 units, which leaves the number a box of about
    // 89. Moving it right by half the gem part centres it in what remains.
    auto cost = badge->AddNew<Engine::Text>("CostValueText", "", 40, true);
    cost->sizeDelta = {BadgeSize.x - gemPart - 10, BadgeSize.y - 12};
    cost->anchoredPosition = {gemPart / 2, 2};
    cost->bestFit = true;
    cost->color = Style::TextDark;
    badge->SetActive(false);
    CostObj = badge.get();
    CostValueText = cost.get();

    // The padlock, tick, markers and badge are not added to this group, so the fade of a completed
    // tile is applied to the body, card, icon and name only.
    Opacity.Add(*body);
    Opacity.Add(*card);
    Opacity.Add(*icon);
    Opacity.Add(*label);
    HardMode.RoundedRect = card.get();
    HardMode.Icon = Icon;
    HardMode.Label = Label;
}

void CategoryItem::ShowCategory(const CategoryData& category) {
    Label->SetText(category.DisplayName);
    // For may return nothing for a category without an icon; hideWithoutSprite then leaves the
    // icon's place empty.
    Icon->SetSprite(CategoryIcons::For(category));
}

void CategoryItem::Load(const CategoryData& categoryData, int cost, bool locked, bool showlock, bool completed) {
    Data = categoryData;
    ShowCategory(categoryData);
    LatestImage->SetActive(false);
    BingoPosUI->SetActive(false);
    // Undoes the fading of whatever the tile showed before. It has to come ahead of the fades
    // below, or it would wipe them out and locked and completed tiles would look open.
    Opacity.FadeIn();
    _costToPlay = cost;
    CostObj->SetActive(cost > 0);
    if (cost > 0) CostValueText->SetText(std::to_string(cost));
    _locked = locked;
    _completed = completed;
    // A played-out tile fades whole; a locked one fades only its icon, so
    // its name stays legible under the padlock, which a locked tile always shows.
    if (completed) Opacity.FadeTo(FadedAlpha);
    else if (locked) Icon->color.a = FadedAlpha;
    CompletedImage->SetActive(completed);
    LockUI->SetActive(showlock || locked);
}

// The tweens cover the opening and the landing, the task covers the cycling between them. Each
// stage starts the next before it ends, so a spin reads as running throughout.
bool CategoryItem::IsSpinning() const { return slot_.IsRunning() || !slotTweens_.empty(); }

std::vector<CategoryData> CategoryItem::SlotSequence(const std::vector<CategoryData>& active) {
    const int count = static_cast<int>(active.size());
    // Four categories give 4 names twice, so 8 steps; seven give 7 steps; twenty-five give 10
    // different names once. An empty list gives an empty sequence.
    const int length = std::min(count, MaxSlotNames);
    const std::vector<int> order = CategoryManager::Shuffle(count);
    const int passes = length < 7 ? 2 : 1;
    std::vector<CategoryData> sequence;
    sequence.reserve(static_cast<size_t>(length * passes));
    for (int pass = 0; pass < passes; ++pass)
        for (int i = 0; i < length; ++i) sequence.push_back(active[order[i]]);
    return sequence;
}

float CategoryItem::SlotSeconds(int activeCount) {
    // Length and passes must follow the same rule as SlotSequence, or the time would not match the
    // spin. Six categories make 12 steps and 1.7 seconds, seven make 7 steps and 1.2 seconds, and
    // ten or more take 1.5 seconds.
    const int length = std::min(activeCount, MaxSlotNames);
    const int passes = length < 7 ? 2 : 1;
    return SlotMoveSeconds + static_cast<float>(length * passes) * SlotStepSeconds + SlotMoveSeconds;
}

std::shared_ptr<Engine::Tween> CategoryItem::FadeLabel(float alpha, float duration) {
    // Only the alpha is written, so the label keeps its text colour.
    std::weak_ptr<Engine::Node> weak = Label->weak_from_this();
    auto tween = Engine::Tween::To<float>(
        [weak] {
            auto text = std::static_pointer_cast<Engine::Text>(weak.lock());
            return text ? text->color.a : 0.0f;
        },
        [weak](float a) {
            if (auto text = std::static_pointer_cast<Engine::Text>(weak.lock())) text->color.a = a;
        },
        alpha, duration);
    tween->SetLink(Label->LifetimeToken());
    return tween;
}

// A spin stopped here does not reach Land and so does not release input; that is left to the spin
// that replaces it.
void CategoryItem::StopSlot() {
    if (slot_.IsRunning()) slot_.Stop();
    for (auto& tween : slotTweens_)
        if (tween) tween->Kill();
    slotTweens_.clear();
}

void CategoryItem::ShowSlot(const CategoryData& item, bool locked) {
    // Two spins at once would pull the same nodes about and each start a routine, so the old one
    // is ended first.
    StopSlot();
    LatestImage->SetActive(false);
    slotTweens_.push_back(Engine::NodeTweens::MoveY(*Rectangle, BodyDropY, SlotMoveSeconds)->SetEase(Engine::Ease::InBack));
    slotTweens_.push_back(Engine::NodeTweens::MoveY(*Label, LabelRiseY, SlotMoveSeconds)->SetEase(Engine::Ease::InBack));
    std::weak_ptr<Engine::Node> weak = weak_from_this();
    // The callback runs a quarter of a second later, so it keeps its own copy of the item rather
    // than the caller's reference.
    slotTweens_.push_back(FadeLabel(0, SlotMoveSeconds)->OnComplete([weak, item, locked] {
        auto self = std::static_pointer_cast<CategoryItem>(weak.lock());
        if (!self) return;
        self->slotTweens_.clear();
        // The names cycled are those of the active pile as the spin starts.
        std::vector<CategoryData> active;
        // Without a category manager the list stays empty, and the spin goes straight to its
        // landing.
        if (auto* categories = GameManager::Instance()->CategoryManager) active = categories->GetActiveCategories(false);
        self->slot_ = Engine::Scheduler::Instance().Start(self->SlotRoutine(item, locked, SlotSequence(active)),
                                                          self->LifetimeToken());
    }));
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first wait.
Engine::Task CategoryItem::SlotRoutine(CategoryData item, bool locked, std::vector<CategoryData> sequence) {
    for (const CategoryData& shown : sequence) {
        ShowCategory(shown);
        co_await Engine::WaitSeconds(SlotStepSeconds);
    }
    // A cost of 0 keeps the price badge hidden on a spun tile.
    Load(item, 0, locked, locked, false);
    slotTweens_.push_back(Engine::NodeTweens::MoveY(*Rectangle, 0, SlotMoveSeconds)->SetEase(Engine::Ease::OutBack));
    slotTweens_.push_back(Engine::NodeTweens::MoveY(*Label, 0, SlotMoveSeconds)->SetEase(Engine::Ease::OutBack));
    // Load has just brought the name back to full alpha, so it is cleared after that call for the
    // fade-in to start from nothing.
    Label->color.a = 0;
    std::weak_ptr<Engine::Node> weak = weak_from_this();
    slotTweens_.push_back(FadeLabel(1.0f, SlotMoveSeconds)->OnComplete([weak] {
        if (auto self = std::static_pointer_cast<CategoryItem>(weak.lock())) self->Land();
    }));
}

void CategoryItem::Land() {
    slotTweens_.clear();
    GameManager::Instance()->ReleaseInput();
    // Both markers sit on the top-right corner, so the burst is tried only when no bingo marker is
    // shown. In that case the stored unlock is left in place for a later check.
    if (!BingoPosShow(false)) LatestUnlockCheck();
}

bool CategoryItem::BingoPosShow(bool moveLeft) {
    // Hidden before any early return, so a marker of the tile's previous category cannot stay
    // behind.
    BingoPosUI->SetActive(false);
    const CategoryManager* categories = GameManager::Instance() ? GameManager::Instance()->CategoryManager : nullptr;
    if (!categories || categories->BingoArray.size() != 5 ||
        NativeData::Instance().GetKey<bool>(PrefKeys::BINGO_COMPLETE, false))
        return false;
    for (const auto& row : categories->BingoArray)
        for (const BingoCellData& cell : row) {
            // The first open cell holding this category wins; cells that are completed or have no
            // category are passed over.
            if (cell.Completed || !cell.CategoryData || cell.CategoryData->Index != Data.Index) continue;
            // Rows and columns count from 0, so row 1 and column 1 read as I2. The column must be
            // 0 to 4 to pick a letter.
            BingoPosRowText->SetText(std::to_string(cell.Row + 1));
            BingoPosColText->SetText(std::string(1, "BINGO"[cell.Col]));
            // The full list's tiles carry their marks on the right: the marker moves to the left corner.
            BingoPosUI->anchoredPosition = moveLeft ? Engine::Vec2{-CornerMarker.x, CornerMarker.y} : CornerMarker;
            BingoPosUI->SetActive(true);
            return true;
        }
    return false;
}

void CategoryItem::LatestUnlockCheck() {
    NativeData& prefs = NativeData::Instance();
    const std::string newest = prefs.GetKey<std::string>(PrefKeys::NEW_UNLOCK_CATEGORY, std::string());
    // The stored value is matched against Name, not the DisplayName shown on the tile.
    if (newest.empty() || newest != Data.Name) return;
    // Cleared at once: the first tile to land on the category marks it, and only once.
    prefs.DeleteKey(PrefKeys::NEW_UNLOCK_CATEGORY);
    // The scale shakes by one factor on both axes, so the tile wobbles
    // without being squashed out of shape.
    std::weak_ptr<Engine::Node> body = Rectangle->weak_from_this();
    Engine::Tween::Shake(
        [body] {
            auto node = body.lock();
            return node ? node->scale.x : 1.0f;
        },
        [body](float value) {
            if (auto node = body.lock()) node->scale = {value, value};
        },
        ShakeStrength, ShakeSeconds, ShakeVibrato, ShakeRandomness, true)
        ->SetEase(Engine::Ease::InOutCubic)
        ->SetDelay(MarkDelay)
        ->SetLink(Rectangle->LifetimeToken());
    // The label's alpha is separate from its parent picture's, so both are cleared before the
    // burst is switched on; otherwise it would be seen during the one-second delay.
    LatestImage->color.a = 0;
    LatestLabel->color.a = 0;
    LatestImage->SetActive(true);
    Engine::NodeTweens::FadeColor(*LatestImage, 1.0f, BurstFade)->SetDelay(BurstDelay);
    Engine::NodeTweens::TextColor(*LatestLabel, Engine::Color::White(), BurstFade)->SetDelay(BurstDelay);
}
