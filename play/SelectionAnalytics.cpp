/*
 * Sends one event per call for the actions on the category selection screens. The methods keep no
 * state and do not check that the action took place, so the caller decides when an event is due
 * and should call once for each action.
 */
#include "play/SelectionAnalytics.h"

#include "services/AnalyticsLog.h"

namespace {
// Shared by all the events here, so a change moves them together.
constexpr const char* Service = "analytics";
}

void SelectionAnalytics::RerollClicked() { AnalyticsLog::Send(Service, "re_roll_clicked"); }

void SelectionAnalytics::PlayAgainClicked() { AnalyticsLog::Send(Service, "play_it_again_clicked"); }

void SelectionAnalytics::ViewAllClicked() { AnalyticsLog::Send(Service, "view_all_clicked"); }

void SelectionAnalytics::CategoryPlayedByGem(const std::string& category) {
    AnalyticsLog::Send(Service, "gem_category_selected", {{"category_name", category}});
}

void SelectionAnalytics::UnlockedCategoryByGem(const std::string& category) {
    AnalyticsLog::Send(Service, "gem_category_unlocked", {{"category_name", category}});
}

void SelectionAnalytics::CompleteCategoryView() { AnalyticsLog::Send(Service, "complete_category_view"); }

void SelectionAnalytics::CompleteCategoryReset() { AnalyticsLog::Send(Service, "complete_category_reset"); }
