/*
 * Holds the stored base name of each PrefKeys member in one constant table and derives both the
 * member list and the name lookup from it. The lookup uses a member's numeric value as its table
 * index, so rows and enumeration must stay in step, which a compile-time check enforces.
 */
#include "foundation/prefs/PrefKeys.h"

namespace {

// Member and base name, in declaration order: the one table of stored names.
struct PrefKeyName {
    PrefKeys key;
    std::string_view baseName;
};

// These names are part of the keys that values are saved under, so changing one leaves earlier
// saved values unread. They need not mirror the member: NEW_UNLOCK_CATEGORY is stored as
// "new_unlocked_category". A new member needs a row here, and the size raised here and in
// AllPrefKeys.
constexpr std::array<PrefKeyName, 34> prefKeyNames{{
    {PrefKeys::EVENT_PROGRESS_REWARD_1, "event_progress_reward_1"},
    {PrefKeys::EVENT_PROGRESS_REWARD_2, "event_progress_reward_2"},
    {PrefKeys::EVENT_PROGRESS_REWARD_3, "event_progress_reward_3"},
    {PrefKeys::NEW_UNLOCK_CATEGORY, "new_unlocked_category"},
    {PrefKeys::PLAY_SOUND, "play_sound"},
    {PrefKeys::PLAY_MUSIC, "play_music"},
    {PrefKeys::COIN_BALANCE_1K, "coin_balance_1k"},
    {PrefKeys::GEM_BALANCE_1K, "gem_balance_1k"},
    {PrefKeys::COIN_BALANCE_10K, "coin_balance_10k"},
    {PrefKeys::GEM_BALANCE_10K, "gem_balance_10k"},
    {PrefKeys::ACTIVE_EVENT_NAME, "active_event_name"},
    {PrefKeys::CUR_EVENT_END_TIME, "cur_event_end_time"},
    {PrefKeys::PLAYING_HARD_MODE, "playing_hard_mode"},
    {PrefKeys::PASS_REWARD_CLICKED, "pass_reward_clicked"},
    {PrefKeys::PASS_CATEGORY_UNLOCKED, "pass_category_unlocked"},
    {PrefKeys::PASS_REWARD, "pass_reward"},
    {PrefKeys::COIN_PACK_AD, "coin_pack_ad"},
    {PrefKeys::FREEBIE_TIMESTAMP, "freebie_timestamp"},
    {PrefKeys::FREEBIE_OPTION, "freebie_option"},
    {PrefKeys::PAUSE_AD_TIMESTAMP, "pause_ad_timestamp"},
    {PrefKeys::DAILY_BONUS_TIMESTAMP, "daily_bonus_timestamp"},
    {PrefKeys::DAILY_BONUS_CHEST, "daily_bonus_chest"},
    {PrefKeys::DAILY_BINGO_TIMESTAMP, "daily_bingo_timestamp"},
    {PrefKeys::BINGO_BOARD_STR, "bingo_board_str"},
    {PrefKeys::BINGO_COMPLETE, "bingo_complete"},
    {PrefKeys::BINGO_CELL, "bingo_cell"},
    {PrefKeys::BINGO_CELL_PLAY, "bingo_cell_play"},
    {PrefKeys::CATEGORY_STARS_COUNT, "category_stars_count"},
    {PrefKeys::CATEGORY_CHEST_COUNT, "category_chest_count"},
    {PrefKeys::BINGO_X2, "bingo_x2"},
    {PrefKeys::CD_SHOW_COUNTER, "cd_show_counter"},
    {PrefKeys::CD_RESET_TIMER, "cd_reset_timer"},
    {PrefKeys::DEBUG_MODE, "debug_mode"},
    {PrefKeys::CATEGORY_LOGGER_DATA, "category_logger_data"},
}};

// The table must list the members in declaration order, one entry each.
constexpr bool TableFollowsDeclarationOrder() {
    // Row i must hold the member whose value is i: PLAY_SOUND, the fifth member, sits at index 4.
    for (std::size_t i = 0; i < prefKeyNames.size(); ++i)
        if (static_cast<std::size_t>(prefKeyNames[i].key) != i) return false;
    // The last member's value plus one must equal the row count, 33 + 1 = 34. A member appended
    // after CATEGORY_LOGGER_DATA has to take its place here, because the check knows the end of
    // the enumeration only by this name.
    return static_cast<std::size_t>(PrefKeys::CATEGORY_LOGGER_DATA) + 1 == prefKeyNames.size();
}
static_assert(TableFollowsDeclarationOrder());

}  // namespace

const std::array<PrefKeys, 34>& AllPrefKeys() {
    // Filled on the first call and kept for the run, so callers may hold on to the reference.
    static const std::array<PrefKeys, 34> keys = [] {
        std::array<PrefKeys, 34> all{};
        for (std::size_t i = 0; i < prefKeyNames.size(); ++i) all[i] = prefKeyNames[i].key;
        return all;
    }();
    return keys;
}

// The key must be a declared member, as its value is used directly as the index. The view refers
// to a string literal and stays valid for the whole run.
std::string_view PrefKeyBaseName(PrefKeys key) {
    return prefKeyNames[static_cast<std::size_t>(key)].baseName;
}
