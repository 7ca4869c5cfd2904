#pragma once
#include <memory>
#include <string>

#include "content/PlayedIdSet.h"
#include "shell/GameType.h"

class GameData;

// The ids a player has finished in one mode (PlayedGameIds for ordinary
// play, EventGameIds for event play) as a set of whole ids. The set is
// rebuilt only when the record's text changed, so the draw and the counts
// do not split a long list again on every call.
class PlayedIdsOfMode {
public:
    explicit PlayedIdsOfMode(GameType mode) : mode_(mode) {}

    // The played ids of this mode in `record`.
    const PlayedIdSet& Of(const GameData& record);

private:
    GameType mode_;
    std::string text_;
    std::unique_ptr<PlayedIdSet> set_;
};
