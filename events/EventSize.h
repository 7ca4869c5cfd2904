#pragma once

// How big the running event is, from the number of questions of its
// category: one level per five questions (whole division) and three reward
// steps, each spanning a third of the levels (whole division), reached at
// exactly one, two and three times that span.
class EventSize {
public:
    static EventSize FromQuestions(int questionCount);

    // The event level at which step `step` (1 to 3) is reached.
    int StepLevel(int step) const { return step * Split; }
    // Whether the steps can be reached at all (each spans a level or more).
    bool HasSteps() const { return Split > 0; }

    int Questions = 0;
    int Levels = 0;
    int Split = 0;
};
