/*
 * Shows the board's state in miniature and passes a tap on to the game manager. The constructor
 * leaves the node hidden; Load checks the feature switch, builds the grid at its first call and
 * hands over to Setup, which decides between grid, chest and hiding. Setup runs again whenever
 * BingoRewardScene reports a new board.
 */
#include "bingo/BingoThumb.h"

#include "bingo/BingoRewardScene.h"
#include "bingo/BingoThumbCell.h"
#include "content/CategoryManager.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "foundation/log/Debug.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/presets/Presets.h"
#include "shell/GameManager.h"
#include "shell/Style.h"
#include "shell/audio/AudioManager.h"

namespace {
// 26 + 2 = 28 units, so five cells span 140 of the card's 190.
constexpr float CellPitch = BingoThumbCell::Size + 2;
}

BingoThumb::BingoThumb(std::string name) : Engine::Node(std::move(name)) {
    sizeDelta = {Size, Size + 40};
    auto button = AddNew<Engine::Button>("Button");
    button->SetSprite("Textures/UI/card");
    button->drawMode = Engine::Image::DrawMode::Sliced;
    button->sizeDelta = sizeDelta;
    button->AddListener([this] { OnClick(); });
    Button = button.get();
    auto title = button->AddNew<Engine::Text>("Title", "BINGO", 30, true);
    title->sizeDelta = {Size, 40};
    // The card picture has a shadow margin: 12 units above, 30 below.
    title->anchoredPosition = {0, 80};
    title->color = Style::AccentDeep;
    auto board = button->AddNew<Engine::Node>("Board");
    board->sizeDelta = {CellPitch * 5, CellPitch * 5};
    board->anchoredPosition = {0, -12};
    Board = board.get();
    auto chest = button->AddNew<Engine::Image>("Chest");
    chest->SetSprite("Textures/UI/chests/3/0");
    chest->preserveAspect = true;
    chest->sizeDelta = {150, 150};
    chest->anchoredPosition = {0, -12};
    chest->SetActive(false);
    Chest = chest.get();
    SetActive(false);
}

BingoThumb::~BingoThumb() {
    // The reroll list is class-wide and its handler captures this node, so it must not outlive the
    // node.
    if (rerollListener_) BingoRewardScene::OnRerollDone.Remove(rerollListener_);
}

void BingoThumb::Load(Transitionable* scene) {
    if (Presets::Int("DailyBonusChestFeature").Value != 1) {
        SetActive(false);
        return;
    }
    _scene = scene;
    // Cells and listener are made together at the first Load that passes the switch, so later
    // calls double neither.
    if (_board.empty()) {
        for (int r = 0; r < 5; ++r) {
            _board.emplace_back();
            for (int c = 0; c < 5; ++c) {
                auto cell = Board->AddNew<BingoThumbCell>(std::to_string(r * 5 + c));
                // The centre cell sits at 0, 0; row 0, column 0 lies at -56, 56, as rows run
                // downwards.
                cell->anchoredPosition = {(c - 2) * CellPitch, (2 - r) * CellPitch};
                _board.back().push_back(cell.get());
            }
        }
        rerollListener_ = BingoRewardScene::OnRerollDone.Add([this] { Setup(); });
    }
    Setup();
}

// Reads the board afresh at each call instead of keeping a pointer, because a reroll replaces its
// contents.
void BingoThumb::Setup() {
    Debug::Log("Bingo Setup called!");
    GameManager* game = GameManager::Instance();
    const BingoBoard* board = game && game->CategoryManager ? &game->CategoryManager->BingoArray : nullptr;
    // With no board there is nothing to open, whatever the last board's
    // completion flag still says: the thumbnail hides.
    if (!board || board->size() != 5) {
        Debug::Log("Bingo Array null");
        SetActive(false);
        return;
    }
    // A solved board needs no grid, so the cells keep their old status behind the chest.
    if (NativeData::Instance().GetKey<bool>(PrefKeys::BINGO_COMPLETE, false)) {
        Chest->SetActive(true);
        Board->SetActive(false);
        SetActive(true);
        return;
    }
    Board->SetActive(true);
    Chest->SetActive(false);
    // Checking the grid's size lets Setup run before Load has built any cells.
    for (int r = 0; r < 5 && r < static_cast<int>(_board.size()); ++r)
        for (int c = 0; c < 5; ++c) _board[r][c]->SetStatus((*board)[r][c].Completed);
    SetActive(true);
}

void BingoThumb::OnClick() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    // The host scene goes along so that the board screen knows where to return.
    game->ShowBingoReward(_scene);
    AudioManager::Instance().Play(AudioManager::Names::Dialog_Appear, false);
}
