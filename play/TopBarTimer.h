#pragma once

class TickTimer;
class TopBarPanel;

// The question countdown as the top bar carries it: one TickTimer child of
// the top bar, made the first time it is asked for, counting from the top
// bar's timer preset in steps of one second, and writing its value into the
// bar's timer field on every start, tick and end.
class TopBarTimer {
public:
    // The timer of `bar`, attached to it on first use.
    static TickTimer& Of(TopBarPanel& bar);
    // The timer of the game's top bar; nullptr when the game has none.
    static TickTimer* Current();
};
