#pragma once

// What the daily freebie gives when collected.
enum class FreebieOptions { NONE = 0, STOP_AD_TIME = 1, FREE_GEMS = 2, FREE_COINS = 3 };
