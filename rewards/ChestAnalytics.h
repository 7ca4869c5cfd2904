#pragma once

// The analytics events of the bonus chest screens, with the names the
// dashboards expect: a bonus chest's reward is complete.
class ChestAnalytics {
public:
    // 1 "bonus_chest1", 2 "bonus_chest2_x1", 3 "bonus_chest2_x2"; any other
    // index sends nothing. Carries the played category and the level number.
    static void BonusChest(int index);
    // The event name of an index (empty for none).
    static const char* BonusChestEventName(int index);
};
