/*
 * Checks how the JSON text of a remote dialog becomes a CustomDialog::Dialog: which fields a type
 * reads, which defaults remain and which payloads are refused. ParseJSON returns an empty optional
 * for a refused payload and logs the reason to stderr, where the tests capture it. Add applies the
 * same rules and appends what passes to DialogList.
 */
#include <gtest/gtest.h>

#include <string>

#include "offers/CustomDialogManager.h"

namespace {
std::optional<CustomDialog::Dialog> Parse(const std::string& json) { return CustomDialogManager::ParseJSON(json); }
}  // namespace

TEST(CustomDialogParse, AGemsOfferWithEveryField) {
    auto dialog = Parse(R"({
        "dialogType": "gems", "location": "app-started",
        "header": {"text": "Free Gems!", "customColor": "#ff0000", "customStrings": ["Gems"]},
        "subText": {"text": "Watch a video for 25 gems"},
        "callToActionButton": {"type": "watch-ad", "label": "Watch"},
        "currencyCount": {"gems": 25, "coins": 999},
        "maxImpressions": "2,3,12",
        "showExitButton": 1,
        "debugMode": false})");
    ASSERT_TRUE(dialog);
    // The view counter and the reset timer are stored under this id, so building it differently
    // would cut dialogs off from the limits already stored for players.
    EXPECT_EQ(dialog->id(), "0_0_2");
    // Type and location in capitals, with hyphens turned into underscores. The same text is the
    // placement name under which the dialog's video is shown.
    EXPECT_EQ(dialog->idStr(), "GEMS_APP_STARTED");
    EXPECT_EQ(dialog->header.text, "Free Gems!");
    EXPECT_EQ(dialog->header.customColor, "#ff0000");
    EXPECT_EQ(dialog->header.customString, std::vector<std::string>{"Gems"});
    EXPECT_EQ(dialog->subText.text, "Watch a video for 25 gems");
    EXPECT_TRUE(dialog->subText.customColor.empty());
    EXPECT_EQ(dialog->callToActionButton.type, CustomDialog::ActionType::WATCH_AD);
    EXPECT_EQ(dialog->callToActionButton.label, "Watch");
    EXPECT_EQ(dialog->currencyCount.gems, 25);
    EXPECT_EQ(dialog->currencyCount.coins, 0);  // a gems dialog reads no coins
    // The text is split at its commas in a fixed order: sessions, views per session, hours until
    // reset. So "2,3,12" gives 2, 3 and 12.
    EXPECT_EQ(dialog->maxImpressions.maxSessionCount, 2);
    EXPECT_EQ(dialog->maxImpressions.maxViewCountPerSession, 3);
    EXPECT_EQ(dialog->maxImpressions.resetDurationInHours, 12);
    EXPECT_TRUE(dialog->showExitButton);
    EXPECT_FALSE(dialog->debugMode);
}

// What each type reads, the defaults that stay, and the button rules.
TEST(CustomDialogParse, TypesReadTheirOwnFields) {
    auto special = Parse(R"({"dialogType":"special1","location":"re-roll","header":{"text":"ignored"},
        "currencyCount":{"gems":5,"coins":40},"callToActionButton":{"type":"free","label":"Take it"}})");
    ASSERT_TRUE(special);
    EXPECT_EQ(special->id(), "4_6_3");
    // This type does not read a header, so the default title stays although the payload carries
    // one.
    EXPECT_EQ(special->header.text, "Title Text Here");
    EXPECT_EQ(special->subText.text, "");  // missing texts read as empty
    // Both amounts are in the payload, but special1 takes the coins and leaves the gems at 0.
    EXPECT_EQ(special->currencyCount.coins, 40);
    EXPECT_EQ(special->currencyCount.gems, 0);
    EXPECT_EQ(special->callToActionButton.label, "Take it");
    // Without a maxImpressions key the limits keep their defaults, here one session and a reset
    // after 24 hours.
    EXPECT_EQ(special->maxImpressions.maxSessionCount, 1);
    EXPECT_EQ(special->maxImpressions.resetDurationInHours, 24);
    // An absent key leaves the close button on, whereas a key that is present with a value such as
    // 0 or true turns it off.
    EXPECT_TRUE(special->showExitButton);
    EXPECT_FALSE(special->debugMode);  // absent means false

    auto combo = Parse(R"({"dialogType":"currency-combo","location":"out-of-coins",
        "currencyCount":{"gems":5,"coins":40},"callToActionButton":{"type":"skip","label":"Nope"}})");
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->idStr(), "CURRENCY_COMBO_OUT_OF_COINS");
    EXPECT_EQ(combo->currencyCount.gems, 5);
    EXPECT_EQ(combo->currencyCount.coins, 40);
    // An unknown button type keeps the default button whole, label included.
    EXPECT_EQ(combo->callToActionButton.type, CustomDialog::ActionType::WATCH_AD);
    EXPECT_EQ(combo->callToActionButton.label, "Action Button");

    auto bingo = Parse(R"({"dialogType":"bingo","location":"bingo-entered","currencyCount":{"gems":5,"coins":40}})");
    ASSERT_TRUE(bingo);
    // A bingo dialog reads neither amount. Checking the sum is enough because a negative amount is
    // refused, so two values cannot cancel out.
    EXPECT_EQ(bingo->currencyCount.gems + bingo->currencyCount.coins, 0);
}

// Only the number 1 gives a close button once the key is there.
TEST(CustomDialogParse, ShowExitButtonOnlyForTheNumberOne) {
    const struct {
        std::string value;
        bool shown;
    } cases[] = {{"1", true}, {"1.0", true}, {"true", false}, {"0", false}, {"2", false}, {"\"1\"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The value is spliced in as raw JSON, so true arrives as a boolean and "1" with its
        // quotes as a string; 1.0 counts as the number 1.
        auto dialog = Parse(R"({"dialogType":"coins","location":"play-now","showExitButton":)" + c.value + "}");
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->showExitButton, c.shown);
    }
}

// Rejected payloads are logged as dialog exceptions and give no dialog.
TEST(CustomDialogParse, RejectedPayloads) {
    // Each message is a fragment to look for, not the whole log line. "Gems" is refused beside the
    // valid "gems" because type names are matched with their case.
    const struct {
        std::string json, message;
    } cases[] = {
        {R"({"dialogType":"chests","location":"app-started"})", "wrong dialog type"},
        {R"({"dialogType":"Gems","location":"app-started"})", "wrong dialog type"},
        {R"({"dialogType":"gems","location":"home"})", "wrong location"},
        {R"({"dialogType":"gems","location":"app-started","maxImpressions":"1,2"})", "fewer than three"},
        {R"({"dialogType":"gems","location":"app-started","maxImpressions":"1,x,2"})", "not a whole number"},
        {R"({"dialogType":"gems","location":"app-started","currencyCount":{"gems":-5}})", "\"gems\""},
        {R"({"dialogType":"gems","location":"app-started","debugMode":"false"})", "\"debugMode\""},
        {R"({"dialogType":"gems","location":)", "not valid JSON"},
        {R"(["gems"])", "not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Capture has to start before the parse that logs, and GetCapturedStderr has to end it
        // before the next pass, since GoogleTest allows one stderr capture at a time.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Parse(c.json));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("~~~ Dialog Exception:"), std::string::npos) << log;
        EXPECT_NE(log.find(c.message), std::string::npos) << log;
    }
    // Add skips a rejected payload and keeps the good ones.
    CustomDialogManager manager;
    // Keeps the expected complaint about the first payload out of the test output; the captured
    // text is dropped.
    testing::internal::CaptureStderr();
    manager.Add(cases[0].json);
    manager.Add(R"({"dialogType":"coins","location":"lobby-return"})");
    testing::internal::GetCapturedStderr();
    // An ASSERT, so that a wrong count ends the test before element 0 of a possibly empty list is
    // read.
    ASSERT_EQ(manager.DialogList.size(), 1u);
    EXPECT_EQ(manager.DialogList[0].location, CustomDialog::Location::LOBBY_RETURN);
}
