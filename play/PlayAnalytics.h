#pragma once
#include <string>

// The analytics events of trivia play, sent with the names and parameters
// the dashboards expect: each answered question, each applied hint, each
// finished level (with the per-category running totals it keeps) and the
// level-end bonus video.
class PlayAnalytics {
public:
    // "question_completed".
    static void QuestionCompleted(bool correct, const std::string& category, int intensity,
                                  const std::string& questionId, int level);
    // "hint_used"; `hintType` is "fifty_fifty", "re-roll" or "solve_it".
    static void HintUsed(const std::string& hintType, const std::string& category, int intensity,
                         const std::string& questionId, int level);
    // "level_complete" with the running level's stars, correct percentage,
    // category, difficulty sum and question ids; also adds them to the
    // category's totals (CATEGORY_LOGGER_DATA, by the category's Name) and
    // writes a log line.
    static void LevelComplete(int level);
    // "level_up".
    static void LevelUp(int level);
    // "video_ad_view".
    static void VideoAdView(const std::string& placement);

    // The category totals text after adding one level to `stored`
    // ("stars|percent|difficulty|ids", empty for none yet).
    static std::string AddToCategoryTotals(const std::string& stored, int stars, int percent, int difficulty,
                                           const std::string& ids);
};
