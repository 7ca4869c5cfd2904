/*
 * Builds one cell of the bingo screen once and then dresses it anew on every Load, by hiding all
 * its parts and switching on those the data calls for. A tap goes one of two ways: on an unsolved
 * board it hands an open cell's data to the OnCategoryClick listeners, on a solved one it pays the
 * chest. Payment comes first, then the chest animation, then the flights to the top bar, so the
 * later steps are display only. Callbacks that outlast a call hold the cell weakly, because it may
 * be gone when they run.
 */
#include "bingo/BingoCatCell.h"

#include "bingo/BingoChestPayment.h"
#include "content/CategoryManager.h"
#include "economy/EarnItem.h"
#include "economy/EarnItemManager.h"
#include "economy/IconValue.h"
#include "economy/TopBarPanel.h"
#include "economy/WorldSpace.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/save/StorageManager.h"
#include "play/CategoryIcons.h"
#include "rewards/AnimatedChest.h"
#include "rewards/ChestGrade.h"
#include "shell/GameManager.h"
#include "shell/Style.h"
#include "shell/audio/AudioManager.h"

// Both lists are static, so one subscription serves all cells; a category listener learns which
// cell was tapped from the data it is given.
CellHandlerList<const BingoCellData&> BingoCatCell::OnCategoryClick;
HandlerList BingoCatCell::OnChestOpened;

namespace {
constexpr int CentreNumber = 12;
// The face of a freshly filled cell waits, then shrinks and fades away.
constexpr float RevealDelay = 0.2f;
constexpr float RevealSeconds = 0.5f;
constexpr Engine::Color IconTint{46 / 255.0f, 46 / 255.0f, 46 / 255.0f, 1};
constexpr float SolvedOutAlpha = 0.4f;

std::shared_ptr<AnimatedChest> Chest(Engine::Node& parent, const std::string& name, int grade) {
    auto chest = parent.AddNew<AnimatedChest>();
    chest->SetName(name);
    chest->sizeDelta = {BingoCatCell::ChestSize, BingoCatCell::ChestSize};
    chest->ChestIndex(grade);
    chest->SetClosed();
    chest->SetActive(false);
    return chest;
}

// Whether the trail "03,21" lists the cell at `row`, `col`.
bool InTrail(const std::string& trail, int row, int col) {
    // The condition amounts to `at < trail.size()`, so an empty trail is never searched. For row
    // 2, column 1 in "03,21", the code "03" fails, `at` moves from 0 to 3, and "21" matches.
    for (size_t at = 0; at + 1 < trail.size() + 1;) {
        const size_t comma = trail.find(',', at);
        const std::string code = trail.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        if (code.size() >= 2 && code[0] == '0' + row && code[1] == '0' + col) return true;
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return false;
}
}  // namespace

BingoCatCell::BingoCatCell(std::string name) : Engine::Node(std::move(name)) {
    sizeDelta = {Size, Size};
    auto button = AddNew<Engine::Button>("Button");
    button->sizeDelta = {Size, Size};
    button->color = Engine::Color{1, 1, 1, 0};
    button->AddListener([this] { OnClick(); });
    // Only raw pointers to the children are kept, here and below, so they are valid just as long
    // as the node tree holds those children.
    Button = button.get();

    auto done = button->AddNew<Engine::Image>("DoneBackground");
    done->SetSprite("Textures/UI/bingo_cell_done");
    done->sizeDelta = {Size, Size};
    DoneBackground = done.get();
    GoldenChest = Chest(*button, "GoldenChest", ChestGrade::Gold).get();
    PurpleChest = Chest(*button, "PurpleChest", ChestGrade::Purple).get();

    // The face is added after the chests so that it can cover the purple one until RevealChest
    // shrinks it away.
    auto face = button->AddNew<Engine::Node>("CategoryUI");
    face->sizeDelta = {Size, Size};
    CategoryUI = face.get();
    auto background = face->AddNew<Engine::Image>("Background");
    background->SetSprite("Textures/UI/bingo_cell");
    background->sizeDelta = {Size, Size};
    CategoryBackground = background.get();
    auto icon = face->AddNew<Engine::Image>("CategoryImage");
    icon->preserveAspect = true;
    icon->hideWithoutSprite = true;
    icon->sizeDelta = {96, 96};
    icon->anchoredPosition = {0, 22};
    CategoryImage = icon.get();
    auto label = face->AddNew<Engine::Text>("CategoryName", "", 26, true);
    label->sizeDelta = {Size - 20, 52};
    label->anchoredPosition = {0, -56};
    label->bestFit = true;
    label->minFontSize = 16;
    label->lineSpacing = 1.0f;
    CategoryName = label.get();

    auto x2 = button->AddNew<Engine::Image>("DoubleGO");
    x2->SetSprite("Textures/UI/x2");
    x2->sizeDelta = {72, 72};
    x2->anchoredPosition = {Size / 2 - 24, Size / 2 - 24};
    x2->SetActive(false);
    DoubleGO = x2.get();

    // The x2 picture is left out of the dimming group: Load dims only unfilled cells and shows x2
    // only on filled ones.
    Opacity.Add(*done);
    Opacity.Add(*GoldenChest);
    Opacity.Add(*PurpleChest);
    Opacity.Add(*background);
    Opacity.Add(*icon);
    Opacity.Add(*label);
}

// The board's solved state plays no part here: a filled cell's chest counts as waiting even while
// OnClick would not open it yet.
bool BingoCatCell::ChestWaiting() const {
    return Data.Completed && !Data.ChestOpened;
}

void BingoCatCell::Load(const BingoCellData& data, bool solved, const std::string& justSolvedPos) {
    // A reveal still running from the previous Load would go on fading and shrinking the face, and
    // would hide it at its end, even if the new data needs it shown.
    for (auto& tween : revealTweens_)
        if (tween) tween->Kill();
    revealTweens_.clear();
    Data = data;
    _solved = solved;
    opening_ = false;
    CategoryUI->SetActive(false);
    GoldenChest->SetActive(false);
    PurpleChest->SetActive(false);
    DoubleGO->SetActive(false);
    DoneBackground->SetActive(false);
    GoldenChest->Stop();
    PurpleChest->Stop();
    GoldenChest->ChestIndex(ChestGrade::Gold);
    PurpleChest->ChestIndex(ChestGrade::Purple);
    Opacity.FadeIn();

    if (data.Number() == CentreNumber) {
        DoneBackground->SetActive(true);
        GoldenChest->SetActive(true);
        if (data.ChestOpened) GoldenChest->SetOpened();
        else GoldenChest->SetClosed();
    } else {
        // A finished reveal leaves the face at scale 0 and its parts at alpha 0, so scale and
        // colours are put back before the cell is used again.
        CategoryUI->scale = {1, 1};
        CategoryBackground->color = Engine::Color::White();
        CategoryImage->color = IconTint;
        // Dark names: white ones vanish on the light cell picture.
        CategoryName->color = Style::TextDark;
        if (data.CategoryData) {
            CategoryImage->SetSprite(CategoryIcons::For(*data.CategoryData));
            CategoryName->SetText(data.CategoryData->DisplayName);
        } else {
            CategoryImage->SetSprite(std::string());
            CategoryName->SetText("Unavailable");
        }
        if (data.Completed) {
            DoneBackground->SetActive(true);
            PurpleChest->SetActive(true);
            if (data.ChestOpened) PurpleChest->SetOpened();
            else PurpleChest->SetClosed();
            // Only a closed chest gets the reveal; one already opened is shown as it is, even if
            // its cell is in the trail.
            if (!data.ChestOpened && InTrail(justSolvedPos, data.Row, data.Col)) RevealChest();
        } else {
            CategoryUI->SetActive(true);
        }
    }
    if (solved && !data.Completed) Opacity.FadeTo(SolvedOutAlpha);
    if (ChestWaiting() && NativeData::Instance().GetKey<bool>(PrefKeys::BINGO_X2, false)) DoubleGO->SetActive(true);
}

// Load has already put the chest in place, so this only lays the face over it and takes it away.
// All four tweens share one delay and length and so end together, 0.2 + 0.5 = 0.7 s after the
// call.
void BingoCatCell::RevealChest() {
    CategoryUI->SetActive(true);
    CategoryUI->scale = {1, 1};
    std::weak_ptr<Engine::Node> weak = weak_from_this();
    auto hide = [weak] {
        if (auto self = std::static_pointer_cast<BingoCatCell>(weak.lock())) self->CategoryUI->SetActive(false);
    };
    revealTweens_.push_back(Engine::NodeTweens::FadeColor(*CategoryBackground, 0, RevealSeconds)->SetDelay(RevealDelay));
    revealTweens_.push_back(Engine::NodeTweens::FadeColor(*CategoryImage, 0, RevealSeconds)->SetDelay(RevealDelay));
    // The target repeats the label's own red, green and blue, so only its alpha changes.
    revealTweens_.push_back(
        Engine::NodeTweens::TextColor(*CategoryName, Engine::Color{CategoryName->color.r, CategoryName->color.g,
                                                                   CategoryName->color.b, 0},
                                      RevealSeconds)
            ->SetDelay(RevealDelay));
    // InBack swells the face slightly before shrinking it. The hiding hangs on this tween alone,
    // as the others end at the same time.
    revealTweens_.push_back(Engine::NodeTweens::Scale(*CategoryUI, 0.0f, RevealSeconds)
                                ->SetDelay(RevealDelay)
                                ->SetEase(Engine::Ease::InBack)
                                ->OnComplete(hide));
}

void BingoCatCell::OnClick() {
    if (!_solved) {
        if (!Data.Completed && Data.CategoryData) OnCategoryClick.Raise(Data);
        return;
    }
    if (!Data.Completed || Data.ChestOpened || opening_) return;
    GameManager* game = GameManager::Instance();
    if (!game || !game->CategoryManager || !game->StorageManager) return;
    ChestGrade::Contents paid;
    // Pay checks the cell again on the board held by CategoryManager and marks it there. `Data` is
    // this cell's own copy, so it has to be marked separately below; that mark also stops a second
    // tap during the animation.
    if (!BingoChestPayment::Pay(*game->CategoryManager, *game->StorageManager, Data.Row, Data.Col, paid)) return;
    opening_ = true;
    Data.ChestOpened = true;
    DoubleGO->SetActive(false);
    AudioManager::Instance().Play(AudioManager::Names::Button_Click1, false);
    OnChestOpened.Raise();
    AnimatedChest* chest = Data.Number() == CentreNumber ? GoldenChest : PurpleChest;
    // If the cell is gone when the opening ends, only the flights are dropped, since the coins and
    // gems are already in the record.
    std::weak_ptr<Engine::Node> weak = weak_from_this();
    chest->Play(FrameDelay, [weak, paid] {
        if (auto self = std::static_pointer_cast<BingoCatCell>(weak.lock())) self->FlyRewards(paid.coins, paid.gems);
    });
}

void BingoCatCell::FlyRewards(int coins, int gems) {
    opening_ = false;
    GameManager* game = GameManager::Instance();
    EarnItemManager* items = game ? game->EarnItemManager : nullptr;
    TopBarPanel* bar = game ? game->TopBarPanel : nullptr;
    if (!items || !bar) {
        if (bar) {
            bar->UpdateCoin();
            bar->UpdateGem();
        }
        return;
    }
    // All positions are taken now, because the gems set off later and must not need the cell by
    // then.
    const Engine::Vec2 from = WorldSpace::PositionOf(*this);
    const Engine::Vec2 coinTarget = WorldSpace::PositionOf(*bar->CoinUI->Icon);
    const Engine::Vec2 gemTarget = WorldSpace::PositionOf(*bar->GemUI->Icon);
    // The reward is already kept; the flights only show it arriving.
    auto showGems = [items, bar, from, gemTarget, gems] {
        bar->UpdateCoin();
        items->SetUp(0.1f, 0.2f, 0.5f, 0.5f);
        if (gems <= 0) return;
        items->ShowWithText(EarnItem::GemKind, from, gemTarget, gems, nullptr, [bar] { bar->UpdateGem(); });
    };
    items->SetUp(0.1f, 0.2f, 0.5f, 0.5f);
    // Without coins there is no flight to wait for, so the gem step is called directly: 0 coins
    // and 3 gems still send the gems.
    if (coins <= 0) {
        showGems();
        return;
    }
    items->ShowWithText(EarnItem::CoinKind, from, coinTarget, coins, nullptr, showGems);
}
