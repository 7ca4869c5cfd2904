#pragma once
#include <functional>
#include <optional>
#include <string>

namespace Engine {
class Node;
}
class GameManager;

// The autoplay's side trips to the offers: now and then it asks for free
// gems on the between-question screen, the level-end video, the store's
// free rows, and it opens the daily bonus chest. Each video that plays is
// watched to the end (about three in four) or skipped, and checked: a
// watched video pays exactly once (20 gems for the free gems), a skipped one
// pays nothing; the daily chest raises the balances by exactly its contents.
class AutoplayOffers {
public:
    using Tap = std::function<bool(Engine::Node&)>;

    AutoplayOffers(GameManager& game, Tap tap);

    // Plays or skips the house ad while it is up, and acts in the store and
    // the offer dialogs; true when it took this frame's action.
    bool Act();
    // On the between-question screen: sometimes asks for free gems.
    bool MaybeTakeFreeGems();
    // On the level-end screen: sometimes watches the bonus video.
    bool MaybeWatchLevelVideo();
    // On the home screen: sometimes opens the store.
    bool MaybeOpenStore();
    // On the daily bonus screen: opens the chest, then goes on.
    bool PlayDailyBonus();
    // The first broken payment rule seen since the last call.
    std::optional<std::string> Check();

    int VideosWatched() const { return watched_; }
    int VideosSkipped() const { return skipped_; }

private:
    bool PlayVideo();

    GameManager& game_;
    Tap tap_;
    bool videoUp_ = false;
    bool watching_ = false;
    int paidBefore_ = 0;
    int gemsBefore_ = 0;
    // Gems the video on screen must pay when watched (0: not a gem reward).
    int expectedGems_ = 0;
    int pendingGems_ = 0;
    int chestCoinsBefore_ = 0, chestGemsBefore_ = 0;
    int chestCoins_ = -1, chestGems_ = -1;
    std::optional<std::string> broken_;
    int watched_ = 0;
    int skipped_ = 0;
};
