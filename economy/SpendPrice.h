#pragma once

struct PresetDataSO;

// Reads a spend button's price from its preset at the moment of use. A
// negative price can only come from a damaged tuning value; it is logged and
// read as free, so it never adds currency and never blocks the game.
class SpendPrice {
public:
    static int Read(const PresetDataSO* preset);
};
