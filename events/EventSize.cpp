/*
 * Derives an event's size by whole division: 47 questions give 9 levels and a split of 3, and a
 * negative count is taken as 0.
 */
#include "events/EventSize.h"

#include <algorithm>

EventSize EventSize::FromQuestions(int questionCount) {
    EventSize size;
    size.Questions = std::max(questionCount, 0);
    size.Levels = size.Questions / 5;
    size.Split = size.Levels / 3;
    return size;
}
