/*
 * Covers the typed preference layer, which turns enum members and plain names into text keys and
 * values of the engine store. Tests write through one layer and read through the other, so both
 * the exact stored text and the conversion back are checked. Absent keys yield defaults, whereas
 * present text that does not convert raises an error. Constructing the layer with its flag set
 * wipes the whole store.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/storage/PreferenceStore.h"
#include "foundation/prefs/NativeData.h"
#include "tests/foundation/TempFolder.h"

namespace {

// Each test gets its own store file and NativeData over it, so the raw
// stored text can be checked through the engine store.
class NativeDataTest : public ::testing::Test {
protected:
    // The store opens only here, after prefs was already constructed over it. That works because
    // prefs refers to this same store and its false flag asks for no purge during construction.
    void SetUp() override { ASSERT_TRUE(store.Open(folder / "prefs.sqlite3")); }

    TempFolder folder;
    Engine::PreferenceStore store;
    NativeData prefs{store, false};
};

TEST_F(NativeDataTest, EveryMemberHasItsOwnPrefixedKey) {
    struct Case {
        PrefKeys key;
        const char* stored;
    };
    // A stored key is the prefix, a name and a final 1, so EVENT_PROGRESS_REWARD_1 ends in 11. The
    // name is not simply the member in lower case: NEW_UNLOCK_CATEGORY is stored as
    // new_unlocked_category. Changing a stored name would orphan values that are already saved
    // under it.
    const Case cases[] = {
        {PrefKeys::EVENT_PROGRESS_REWARD_1, "qvx_trivia_event_progress_reward_11"},
        {PrefKeys::NEW_UNLOCK_CATEGORY, "qvx_trivia_new_unlocked_category1"},
        {PrefKeys::PLAY_SOUND, "qvx_trivia_play_sound1"},
        {PrefKeys::COIN_BALANCE_10K, "qvx_trivia_coin_balance_10k1"},
        {PrefKeys::CUR_EVENT_END_TIME, "qvx_trivia_cur_event_end_time1"},
        {PrefKeys::PASS_REWARD, "qvx_trivia_pass_reward1"},
        {PrefKeys::CD_SHOW_COUNTER, "qvx_trivia_cd_show_counter1"},
        {PrefKeys::CATEGORY_LOGGER_DATA, "qvx_trivia_category_logger_data1"},
    };
    for (const Case& c : cases) EXPECT_EQ(prefs.StoredKey(c.key), c.stored);

    // Two members sharing one key would overwrite each other's values. The set would then hold
    // fewer than 34 entries although the dictionary still has 34.
    std::set<std::string> distinct;
    for (PrefKeys key : AllPrefKeys()) {
        const std::string& stored = prefs.PrefDic().at(key);
        EXPECT_TRUE(stored.starts_with("qvx_trivia_") && stored.ends_with("1")) << stored;
        distinct.insert(stored);
    }
    EXPECT_EQ(prefs.PrefDic().size(), 34u);
    EXPECT_EQ(distinct.size(), 34u);
}

TEST_F(NativeDataTest, ValuesAreStoredAsText) {
    prefs.SetKey<bool>(PrefKeys::PLAY_MUSIC, false);
    prefs.SetKey<bool>(PrefKeys::PLAY_SOUND, true);
    prefs.SetKey<int>(PrefKeys::DAILY_BONUS_CHEST, -12);
    prefs.SetKey<std::string>(PrefKeys::ACTIVE_EVENT_NAME, "Space Week");
    // A sub-key is appended to the member's full stored key after an underscore, which gives
    // category_stars_count1_animals behind the prefix.
    prefs.SetKey<int>(PrefKeys::CATEGORY_STARS_COUNT, "animals", 5);
    // Keys passed as plain text are stored as they are, without prefix or suffix.
    prefs.SetKey<int>("qvx_plain", 7);
    prefs.SetKey<float>("ratio", 0.1f);

    // Booleans are stored capitalised, the way .NET writes them.
    EXPECT_EQ(store.Get("qvx_trivia_play_music1"), "False");
    EXPECT_EQ(store.Get("qvx_trivia_play_sound1"), "True");
    EXPECT_EQ(store.Get("qvx_trivia_daily_bonus_chest1"), "-12");
    EXPECT_EQ(store.Get("qvx_trivia_active_event_name1"), "Space Week");
    EXPECT_EQ(store.Get("qvx_trivia_category_stars_count1_animals"), "5");
    EXPECT_EQ(store.Get("qvx_plain"), "7");
    // The float is written as the short text 0.1, not with the extra digits of its binary value,
    // and still reads back as the same float.
    EXPECT_EQ(store.Get("ratio"), "0.1");

    EXPECT_FALSE(prefs.GetKey<bool>(PrefKeys::PLAY_MUSIC, true));
    EXPECT_EQ(prefs.GetKey<int>(PrefKeys::DAILY_BONUS_CHEST, -1), -12);
    EXPECT_EQ(prefs.GetKey<int>("qvx_plain", 0), 7);
    EXPECT_EQ(prefs.GetKey<float>("ratio", 0.0f), 0.1f);
}

TEST_F(NativeDataTest, DefaultsApplyOnlyToAbsentKeys) {
    EXPECT_TRUE(prefs.GetKey<bool>(PrefKeys::PLAY_SOUND, true));
    EXPECT_FALSE(prefs.HasKey(PrefKeys::COIN_BALANCE_1K));
    // With no default given, an absent text reads as empty.
    EXPECT_EQ(prefs.GetKey<std::string>(PrefKeys::CUR_EVENT_END_TIME), "");
    EXPECT_EQ(prefs.GetKey<std::string>(PrefKeys::CD_SHOW_COUNTER, "d1", "0,0,0"), "0,0,0");

    prefs.SetKey<int>(PrefKeys::CATEGORY_STARS_COUNT, "animals", 5);
    EXPECT_EQ(prefs.GetKey<int>(PrefKeys::CATEGORY_STARS_COUNT, "animals", 0), 5);
    // The sub-key must match in full: "animal" does not find the value stored for "animals".
    EXPECT_EQ(prefs.GetKey<int>(PrefKeys::CATEGORY_STARS_COUNT, "animal", 0), 0);
    // A value under a sub-key does not make the bare member key present.
    EXPECT_FALSE(prefs.HasKey(PrefKeys::CATEGORY_STARS_COUNT));

    // A stored empty text is present: the default does not replace it.
    prefs.SetKey<std::string>(PrefKeys::NEW_UNLOCK_CATEGORY, "");
    EXPECT_TRUE(prefs.HasKey(PrefKeys::NEW_UNLOCK_CATEGORY));
    EXPECT_EQ(prefs.GetKey<std::string>(PrefKeys::NEW_UNLOCK_CATEGORY, "fallback"), "");

    prefs.SetKey<bool>(PrefKeys::COIN_BALANCE_1K, true);
    EXPECT_TRUE(prefs.HasKey(PrefKeys::COIN_BALANCE_1K));
    prefs.DeleteKey(PrefKeys::COIN_BALANCE_1K);
    EXPECT_FALSE(prefs.HasKey(PrefKeys::COIN_BALANCE_1K));
    prefs.SetKey<bool>("Animals", true);
    prefs.DeleteKey("Animals");
    EXPECT_FALSE(prefs.HasKey("Animals"));
}

TEST_F(NativeDataTest, BooleansReadInAnyCase) {
    for (const char* text : {"True", "true", "TRUE", "tRuE"}) {
        // Written straight to the store, because SetKey itself writes only the capitalised form.
        store.Set("flag", text);
        EXPECT_TRUE(prefs.GetKey<bool>("flag", false)) << text;
    }
    for (const char* text : {"False", "false", "FALSE"}) {
        store.Set("flag", text);
        EXPECT_FALSE(prefs.GetKey<bool>("flag", true)) << text;
    }
}

TEST_F(NativeDataTest, TextThatDoesNotConvertRaises) {
    struct Case {
        const char* stored;
        bool asInt;
    };
    // Conversion is strict. 99999999999 does not fit a 32-bit integer, "12a" and "1.5" are not
    // taken up to the bad character, "1" is no boolean, and the space in " True" is not trimmed.
    // The default passed to GetKey does not hide any of these errors.
    const Case cases[] = {
        {"", true},         {"", false},     {"12a", true},  {"1.5", true},
        {"99999999999", true}, {"yes", false}, {"1", false},   {" True", false},
    };
    for (const Case& c : cases) {
        store.Set("value", c.stored);
        if (c.asInt) EXPECT_THROW(prefs.GetKey<int>("value", 0), PrefConversionError) << c.stored;
        else EXPECT_THROW(prefs.GetKey<bool>("value", false), PrefConversionError) << c.stored;
    }
    // Reads without a default see absent keys as empty text.
    EXPECT_THROW(prefs.GetKey<int>(PrefKeys::FREEBIE_OPTION), PrefConversionError);
    // A leading plus sign is accepted in an integer.
    store.Set("value", "+42");
    EXPECT_EQ(prefs.GetKey<int>("value", 0), 42);
}

TEST_F(NativeDataTest, PurgeErasesEveryKeyOfTheStore) {
    prefs.SetKey<bool>(PrefKeys::PLAY_SOUND, false);
    store.Set("fresh_installed_user", "1");
    store.Set("Animals", "True");

    // A second layer over the same store sees its keys, and with the flag false it erases nothing.
    NativeData kept(store, false);
    EXPECT_TRUE(kept.HasKey("fresh_installed_user"));

    // The purge runs in the constructor and also takes keys that were set directly on the store,
    // without the prefix.
    NativeData purged(store, true);
    EXPECT_FALSE(purged.HasKey(PrefKeys::PLAY_SOUND));
    EXPECT_FALSE(store.Has("fresh_installed_user"));
    EXPECT_FALSE(store.Has("Animals"));
    // Reopening shows that the keys are gone from the file and not just from memory.
    store.Close();
    ASSERT_TRUE(store.Open(folder / "prefs.sqlite3"));
    EXPECT_FALSE(store.Has("fresh_installed_user"));
}

}  // namespace
