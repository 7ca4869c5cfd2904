#pragma once
#include <array>
#include <string_view>

// The symbolic keys of the typed preference store, in declaration order.
// NativeData turns each member into the text key it is really stored under:
// the prefix, the member's base name (PrefKeyBaseName) and the suffix.
enum class PrefKeys {
    EVENT_PROGRESS_REWARD_1,
    EVENT_PROGRESS_REWARD_2,
    EVENT_PROGRESS_REWARD_3,
    NEW_UNLOCK_CATEGORY,
    PLAY_SOUND,
    PLAY_MUSIC,
    COIN_BALANCE_1K,
    GEM_BALANCE_1K,
    COIN_BALANCE_10K,
    GEM_BALANCE_10K,
    ACTIVE_EVENT_NAME,
    CUR_EVENT_END_TIME,
    PLAYING_HARD_MODE,
    PASS_REWARD_CLICKED,
    PASS_CATEGORY_UNLOCKED,
    PASS_REWARD,
    COIN_PACK_AD,
    FREEBIE_TIMESTAMP,
    FREEBIE_OPTION,
    PAUSE_AD_TIMESTAMP,
    DAILY_BONUS_TIMESTAMP,
    DAILY_BONUS_CHEST,
    DAILY_BINGO_TIMESTAMP,
    BINGO_BOARD_STR,
    BINGO_COMPLETE,
    BINGO_CELL,
    BINGO_CELL_PLAY,
    CATEGORY_STARS_COUNT,
    CATEGORY_CHEST_COUNT,
    BINGO_X2,
    CD_SHOW_COUNTER,
    CD_RESET_TIMER,
    DEBUG_MODE,
    CATEGORY_LOGGER_DATA,
};

// Every member of PrefKeys, in declaration order.
const std::array<PrefKeys, 34>& AllPrefKeys();

// The base name of a member ("play_sound" for PLAY_SOUND).
std::string_view PrefKeyBaseName(PrefKeys key);
