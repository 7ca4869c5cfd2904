#pragma once
#include <string>

// The game's one catalogue of measured moments. Every place that wants a
// player action counted calls one of these methods; each decides which
// analytics event and parameters are sent, which attribution event and
// social app event go with it, and keeps the counters that milestone events
// need under their plain keys in the preference store:
// "fresh_installed_user", "session_puzzle_count", "fresh_user_puzzle_count"
// and "video_ad_view_lifetime".
class EventLogger {
public:
    // The start-up has finished and the home screen is shown: "game_started";
    // decides whether this run began with no finished level and restarts the
    // run's level count.
    static void GameStarted();

    // Play.
    static void QuestionCompleted(bool correct, const std::string& category, int intensity,
                                  const std::string& questionId, int level);
    // `hintType` is "fifty_fifty", "re-roll" or "solve_it".
    static void HintUsed(const std::string& hintType, const std::string& category, int intensity,
                         const std::string& questionId, int level);
    // A level is finished (after the level counter was raised): "level_complete";
    // adds the level to its category's totals and writes a game log line.
    static void LevelComplete(int level);
    // A level finished in the default mode: its attribution event only.
    static void LevelUpDefault(int level);
    // A level finished in either mode: "level_up" and every milestone it reaches.
    static void LevelUp(int level);
    // A category's last level is finished: "category_completed" with its
    // stored totals when there are any, and its attribution event always.
    static void CategoryCompleted(const std::string& category);
    static void EventCategoryStarted();

    // Categories and their selection.
    static void CategoryUnlockedByLevel();
    static void CategoryPlayedByGem(const std::string& category);
    static void UnlockedCategoryByGem(const std::string& category);
    static void RerollClicked();
    static void PlayAgainClicked();
    static void ViewAllClicked();
    static void CompleteCategoryView();
    static void CompleteCategoryReset();

    // Ranks and currency. `str` is "coins" or "gems" for NoCurrency and
    // "coin" or "gem" for CurrencyBalance.
    static void RankUp(int index, int level);
    static void NoCurrency(const std::string& str);
    static void CurrencyBalance(int value, const std::string& str);

    // Rewards. VideoAdView never lets an error reach its caller: it runs in
    // the success path of a reward that is already paid.
    static void VideoAdView(const std::string& placement);
    static void FreeCoinShopRV();
    static void DailyFreebieCollected();
    static void LoginRewardCollected();
    // 1 "bonus_chest1", 2 "bonus_chest2_x1", 3 "bonus_chest2_x2"; any other
    // index sends nothing.
    static void BonusChest(int index);
    static void BingoReroll(const std::string& type, int cost);
    static void BingoCompleted();
    static void BingoExpired();
    static void TriviaPassDescCollected(int rank);

private:
    // The category totals are kept by the played category's Name, the key
    // both LevelComplete and CategoryCompleted use.
    static std::string CategoryRecordKey();
    // A counter under a plain key; a stored value that is not a number is
    // logged and counts from 0.
    static long long Counter(const std::string& key);
    static void StoreCounter(const std::string& key, long long value);
    static void SendLevelMilestones(int level);
};
