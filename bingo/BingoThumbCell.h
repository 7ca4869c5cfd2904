#pragma once
#include <string>

#include "engine/scene/Node.h"

namespace Engine {
class Image;
}

// One mini cell of the bingo thumbnail: filled or empty.
class BingoThumbCell : public Engine::Node {
public:
    static constexpr float Size = 26;

    explicit BingoThumbCell(std::string name = "BingoThumbCell");

    void SetStatus(bool filled);
    void SetFilled();
    void SetEmpty();
    bool Filled() const;

    Engine::Image* EmptyUI = nullptr;
    Engine::Image* FilledUI = nullptr;
};
