#pragma once
#include <string>

// The analytics events of the category selection screens, with the names
// and parameters the dashboards expect.
class SelectionAnalytics {
public:
    // "re_roll_clicked": the six categories were rolled again.
    static void RerollClicked();
    // "play_it_again_clicked": the last category is played again.
    static void PlayAgainClicked();
    // "view_all_clicked": the full category list was opened.
    static void ViewAllClicked();
    // "gem_category_selected" with "category_name": gems paid to play a category.
    static void CategoryPlayedByGem(const std::string& category);
    // "gem_category_unlocked" with "category_name": gems paid to unlock one.
    static void UnlockedCategoryByGem(const std::string& category);
    // "complete_category_view": the reset dialog of a used-up category opened.
    static void CompleteCategoryView();
    // "complete_category_reset": a used-up category was reset.
    static void CompleteCategoryReset();
};
