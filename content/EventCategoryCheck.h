#pragma once

class CategoryData;

// Whether a category can run as this weekend's event: its content is on the
// device (installed from the built-in archive when missing) and it holds at
// least 15 questions, so each of the event's three reward steps spans one
// level or more. A category that fails is not offered as the event that run
// (logged), so no event level is ever sold that cannot start.
class EventCategoryCheck {
public:
    static constexpr int MinQuestions = 15;

    static bool CanRun(const CategoryData& category);
};
