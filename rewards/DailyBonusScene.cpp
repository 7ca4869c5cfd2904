/*
 * Runs the daily chest from closed to paid to opened. Load picks the grade, sets the icon bouncing
 * and stores the next UTC midnight. A tap reaches OnChestClick, which pays and starts a shake; the
 * shake's end calls OnShakeEnded, which swaps in the open picture, shows the amounts and reveals
 * the Continue button. That button leads to OnDone, which hands control back through the callback
 * given to Load. _chestIndex links these steps, so Load must run before the chest is tapped.
 */
#include "rewards/DailyBonusScene.h"

#include "economy/Currency.h"
#include "economy/IconValue.h"
#include "economy/TopBarPanel.h"
#include "engine/core/IsoTime.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/tween/Tween.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/prefs/PrefConversionError.h"
#include "foundation/presets/Presets.h"
#include "foundation/save/StorageManager.h"
#include "services/EventLogger.h"
#include "offers/RewardGrant.h"
#include "rewards/ChestSpriteRes.h"
#include "rewards/ChestWinnings.h"
#include "rewards/RisingAmount.h"
#include "shell/GameManager.h"
#include "shell/Style.h"
#include "shell/Widgets.h"
#include "shell/audio/AudioManager.h"

namespace {
constexpr Engine::Vec2 ChestPosition{0, 90};
constexpr float ChestSize = 520;
constexpr Engine::Vec2 TapLabelPosition{0, -250};
// The amounts won take the tap hint's place once the chest is open; the
// burst starts at the chest's mouth.
constexpr Engine::Vec2 WinningsPosition = TapLabelPosition;
constexpr float MouthAboveCentre = 46;

// A grade outside the preset's list yields 0, and ChestWinnings then hides that amount.
int ContentOf(const char* preset, int grade) {
    const auto values = Presets::IntArray(preset);
    return grade >= 0 && grade < static_cast<int>(values.size()) ? values[grade]->Value : 0;
}
}  // namespace

DailyBonusScene::DailyBonusScene() : Transitionable("DailyBonusScene") {
    AddBackground("Textures/bg/main_bg");
    AddTitle("Title", "Daily Bonus", 700);
    for (int grade = 0; grade < GradeCount; ++grade) {
        ClosedChestSprites[grade] =
            Engine::SpriteLibrary::Instance().Get(ChestSpriteRes::FramePath(grade, ChestSpriteRes::ClosedFrame));
        OpenChestSprites[grade] =
            Engine::SpriteLibrary::Instance().Get(ChestSpriteRes::FramePath(grade, ChestSpriteRes::OpenFrame));
    }

    auto chest = AddNew<Engine::Button>("Chest1");
    // The button itself is fully transparent and serves as the tap area. The visible chest is the
    // child icon, so bounce and shake move the picture while the tap area stays put.
    chest->color = {1, 1, 1, 0};
    chest->pressedScale = 1;
    chest->sizeDelta = {ChestSize, ChestSize};
    chest->anchoredPosition = ChestPosition;
    chest->AddListener([this] { OnChestClick(); });
    Chest1 = chest.get();
    auto icon = chest->AddNew<Engine::Image>("Chest1_Icon");
    icon->StretchToParent();
    icon->preserveAspect = true;
    Chest1_Icon = icon.get();
    Chest1_Coin = RisingAmount::Create(*chest, "Chest1_Coin", "Textures/UI/coin").get();
    Chest1_Gem = RisingAmount::Create(*chest, "Chest1_Gem", "Textures/UI/gem").get();

    auto tap = Widgets::Label(*this, "TapLabel", "Tap the chest to open it!", TapLabelPosition, {900, 100}, Style::HeadingSize * 0.8f,
                              true);
    tap->shadowColor = Style::TextShadow;
    TapLabel = tap.get();

    auto winnings = AddNew<::ChestWinnings>();
    winnings->anchoredPosition = WinningsPosition;
    Winnings = winnings.get();

    auto card = AddNew<Engine::Image>("Chest2");
    card->SetSprite("Textures/UI/card");
    card->drawMode = Engine::Image::DrawMode::Sliced;
    // Without the card picture, a plain panel colour keeps the dark text on a background.
    if (!card->GetSprite()) card->color = Style::PanelFill;
    card->sizeDelta = {760, 240};
    card->anchoredPosition = {0, -480};
    Chest2 = card.get();
    // This preview uses the closed picture of grade 0 whatever tomorrow brings, since the next
    // grade is not picked until the next Load.
    Chest2_Icon = Widgets::Picture(*card, "Chest2_Icon", ChestSpriteRes::FramePath(0, ChestSpriteRes::ClosedFrame),
                                   {-250, 0}, {200, 200})
                      .get();
    Chest2_Icon->preserveAspect = true;
    Chest2_Icon->color = {1, 1, 1, 0.75f};
    auto tomorrow = Widgets::Label(*card, "Heading", "Tomorrow's chest", {90, 40}, {460, 80}, Style::BodySize, true);
    tomorrow->color = Style::TextDark;
    Chest2_Timer = Widgets::Label(*card, "Chest2_Timer", "", {90, -40}, {460, 80}, Style::BodySize).get();
    Chest2_Timer->color = Style::TextDark;

    DoneButton = Widgets::LabelButton(*this, "DoneButton", "Continue", {0, -740}, {Style::ButtonWidth, Style::ButtonHeight},
                                      "Textures/UI/button_primary", [this] { OnDone(); })
                     .get();
    // Stays hidden until OnShakeEnded, so Continue cannot be pressed before the chest has been
    // opened.
    DoneButton->SetActive(false);
}

// The upper bounds are inclusive: 49 gives grade 0, 50 and 74 give grade 1, and 75 gives grade 2.
int DailyBonusScene::GradeForDraw(int r) {
    if (r <= 49) return 0;
    if (r <= 74) return 1;
    return 2;
}

int DailyBonusScene::GetRandomChest() { return GradeForDraw(Engine::Random::Instance().Range(0, 100)); }

// With 13 hours, 44 minutes and 30 seconds left, the wait is rounded up to 825 minutes and reads
// "In 13h 45m". Once `next` has passed, it reads "In 0h 0m".
std::string DailyBonusScene::TimerText(std::chrono::system_clock::time_point now,
                                       std::chrono::system_clock::time_point next) {
    using namespace std::chrono;
    // A started minute counts whole, so the text never reads 0m while time is left.
    const auto left = next > now ? ceil<minutes>(next - now) : minutes(0);
    const auto hours = duration_cast<std::chrono::hours>(left);
    return "In " + std::to_string(hours.count()) + "h " + std::to_string((left - hours).count()) + "m";
}

// Ends the motion but leaves the icon where it was, so a caller that goes on showing the chest
// must reset its position.
void DailyBonusScene::StopTweens() {
    if (bounce_) bounce_->Kill();
    if (shake_) shake_->Kill();
    bounce_.reset();
    shake_.reset();
}

void DailyBonusScene::Load(std::function<void()> callback) {
    using namespace std::chrono;
    _callback = std::move(callback);
    // The -1 stands for no stored grade. It also remains when the stored value cannot be read, and
    // the range check below then turns it, like any other number outside the table, into a random
    // draw.
    int grade = -1;
    try {
        grade = NativeData::Instance().GetKey<int>(PrefKeys::DAILY_BONUS_CHEST, -1);
    } catch (const PrefConversionError& error) {
        Engine::Log::Error(std::string("The stored daily chest is unreadable (") + error.what() + "); one is drawn");
    }
    if (grade < 0 || grade >= GradeCount) grade = GetRandomChest();
    _chestIndex = grade;

    // Stopping comes before the position reset, or a tween left from an earlier visit could move
    // the icon away again.
    StopTweens();
    Chest1_Icon->anchoredPosition = {0, 0};
    Chest1_Icon->SetSprite(ClosedChestSprites[grade]);
    // Arms the chest for one tap; OnChestClick switches it off again.
    Chest1->interactable = true;
    bounce_ = Engine::NodeTweens::PunchPosition(*Chest1_Icon, {0, -25}, BounceSeconds, 1, 1);
    bounce_->SetLoops(-1);
    Chest1_Coin->SetActive(false);
    Chest1_Gem->SetActive(false);
    TapLabel->SetActive(true);
    Winnings->Clear();

    const auto now = Engine::Clock::Instance().UtcNow();
    // Rounds down to the start of the UTC day and adds one day: 18:20 gives the coming 00:00, and
    // exactly 00:00 gives the one 24 hours later, which DailyBonusDue still accepts as a normal
    // wait.
    const auto next = time_point_cast<system_clock::duration>(floor<days>(now) + days(1));
    // From here today's bonus is spent, whether or not the chest is opened.
    NativeData::Instance().SetKey<std::string>(PrefKeys::DAILY_BONUS_TIMESTAMP, Engine::IsoTime::Format(next));
    Chest2_Timer->SetText(TimerText(now, next));
    DoneButton->SetActive(false);
}

void DailyBonusScene::OnChestClick() {
    // The flag is cleared before anything is paid, so a second tap during the shake or after the
    // opening cannot pay again.
    if (!Chest1->interactable) return;
    Chest1->interactable = false;
    AudioManager::Instance().Play(AudioManager::Names::Chest_Opened, false);
    const int coins = ContentOf("BaseCoinValuesPreset", _chestIndex);
    const int gems = ContentOf("BaseGemValuesPreset", _chestIndex);
    // Paid and saved at the tap: a kill during the opening keeps the reward.
    if (auto* game = GameManager::Instance(); game && game->StorageManager) {
        // The gems enter the record before Credit runs, so anything saved from there on already
        // includes them.
        game->StorageManager->GameData.Gem += gems;
        RewardGrant::Credit(Currency::Coin, coins);
    }
    // The bounce has to end and the icon return to the centre first, because the shake reads its
    // starting position from the icon.
    if (bounce_) bounce_->Kill();
    bounce_.reset();
    Chest1_Icon->anchoredPosition = {0, 0};
    std::weak_ptr<Engine::Node> weak = Chest1_Icon->weak_from_this();
    // Both accessors hold the icon weakly: once it is gone, reading gives {0, 0} and writing does
    // nothing. The strength of {100, 0} shakes the chest sideways only.
    shake_ = Engine::Tween::Shake(
        [weak] {
            auto node = weak.lock();
            return node ? node->anchoredPosition : Engine::Vec2{0, 0};
        },
        [weak](Engine::Vec2 position) {
            if (auto node = weak.lock()) node->anchoredPosition = position;
        },
        Engine::Vec2{100, 0}, ShakeSeconds, 50, 0, true);
    shake_->SetLink(Chest1_Icon->LifetimeToken());
    shake_->SetEase(Engine::Ease::Linear);
    // The amounts are captured by value, so the screen shows exactly what was read at the tap even
    // if the presets change during the shake.
    shake_->OnComplete([this, coins, gems] { OnShakeEnded(coins, gems); });
}

void DailyBonusScene::OnShakeEnded(int coins, int gems) {
    // The shake has finished, so its handle is dropped and StopTweens has nothing left to kill.
    shake_.reset();
    TapLabel->SetActive(false);
    Chest1_Icon->SetSprite(OpenChestSprites[_chestIndex]);
    // Winnings is a child of the scene, so the mouth is given in scene units: 90 + 46 = 136 above
    // the centre.
    Winnings->Burst(ChestPosition + Engine::Vec2{0, MouthAboveCentre});
    Winnings->Show(coins, gems);
    // The top bar counts up as each rising amount's count ends; the amount
    // then flies into it, and the amounts stay shown under the chest.
    TopBarPanel* topBar = GameManager::Instance()->TopBarPanel;
    ShowValue(*Chest1_Coin, {-128, 400}, coins, [this, topBar] {
        if (topBar) topBar->UpdateCoin();
        RisingAmount::FlyInto(*Chest1_Coin, topBar ? topBar->CoinUI->Icon : nullptr, {});
    });
    ShowValue(*Chest1_Gem, {128, 400}, gems, [this, topBar] {
        if (topBar) topBar->UpdateGem();
        RisingAmount::FlyInto(*Chest1_Gem, topBar ? topBar->GemUI->Icon : nullptr, {});
    });
    DoneButton->SetActive(true);
    EventLogger::LoginRewardCollected();
}

void DailyBonusScene::ShowValue(Engine::Node& element, Engine::Vec2 position, int value,
                                std::function<void()> onComplete) {
    RisingAmount::Show(element, position, value, std::move(onComplete));
}

// The callback is moved out and the member cleared before the call. A second press then finds
// nothing to run, and a callback that loads this screen again can set a new one without losing it.
void DailyBonusScene::OnDone() {
    StopTweens();
    auto callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
}
