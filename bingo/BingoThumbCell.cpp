/*
 * Stacks two pictures of the same size and switches between them, so a status change loads no
 * sprite. One of the two is active at any time, which is why both setters touch both pictures.
 */
#include "bingo/BingoThumbCell.h"

#include "engine/scene/Image.h"

BingoThumbCell::BingoThumbCell(std::string name) : Engine::Node(std::move(name)) {
    sizeDelta = {Size, Size};
    auto empty = AddNew<Engine::Image>("EmptyUI");
    empty->SetSprite("Textures/UI/bingo_cell");
    empty->sizeDelta = {Size, Size};
    EmptyUI = empty.get();
    auto filled = AddNew<Engine::Image>("FilledUI");
    filled->SetSprite("Textures/UI/bingo_cell_done");
    filled->sizeDelta = {Size, Size};
    FilledUI = filled.get();
    // New images are not hidden by themselves; this leaves one showing.
    SetEmpty();
}

void BingoThumbCell::SetStatus(bool filled) {
    if (filled) SetFilled();
    else SetEmpty();
}

void BingoThumbCell::SetFilled() {
    FilledUI->SetActive(true);
    EmptyUI->SetActive(false);
}

void BingoThumbCell::SetEmpty() {
    FilledUI->SetActive(false);
    EmptyUI->SetActive(true);
}

// The picture's own active flag is the state; no separate field can disagree with it.
bool BingoThumbCell::Filled() const { return FilledUI->ActiveSelf(); }
