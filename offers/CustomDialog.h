#pragma once

// A remote-configured dialog definition; Location names the moments of play
// at which one may show.
class CustomDialog {
public:
    enum class Location {
        APP_STARTED = 0,
        MAIN_MENU_RETURN = 1,
        TRIVIA_PASS_SCROLL_VIEWED = 2,
        TRIVIA_PASS_SUB_VIEWED = 3,
        PLAY_NOW = 4,
        LOBBY_RETURN = 5,
        RE_ROLL = 6,
        BINGO_ENTERED = 7,
        NEXT_LEVEL = 8,
        OUT_OF_COINS = 9,
    };
};
