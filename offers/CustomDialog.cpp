/*
 * Translates dialog types and trigger moments between enumeration values, member names and payload
 * texts. Two constant tables hold the types and locations, and each lookup walks its table from
 * the top and returns the first match; button actions are compared directly. Payload texts must
 * match exactly, including case. An unknown payload gives nullopt, and a value without a row gives
 * an empty text.
 */
#include "offers/CustomDialog.h"

#include <array>
#include <utility>

namespace {
struct TypeRow {
    CustomDialog::Type type;
    const char* name;
    const char* payload;  // empty: never created from a payload
};
// The array size must equal the number of rows. A spare slot would hold null pointers, which the
// lookups would then read through; a type left out would have an empty name.
constexpr std::array<TypeRow, 7> TypeRows{{
    {CustomDialog::Type::GEMS, "GEMS", "gems"},
    {CustomDialog::Type::COINS, "COINS", "coins"},
    {CustomDialog::Type::CHESTS, "CHESTS", ""},
    {CustomDialog::Type::BINGO, "BINGO", "bingo"},
    {CustomDialog::Type::SPECIAL_1, "SPECIAL_1", "special1"},
    {CustomDialog::Type::SPECIAL_2, "SPECIAL_2", "special2"},
    {CustomDialog::Type::CURRENCY_COMBO, "CURRENCY_COMBO", "currency-combo"},
}};

struct LocationRow {
    CustomDialog::Location location;
    const char* name;
    const char* payload;
};
constexpr std::array<LocationRow, 10> LocationRows{{
    {CustomDialog::Location::APP_STARTED, "APP_STARTED", "app-started"},
    {CustomDialog::Location::MAIN_MENU_RETURN, "MAIN_MENU_RETURN", "main-menu-return"},
    {CustomDialog::Location::TRIVIA_PASS_SCROLL_VIEWED, "TRIVIA_PASS_SCROLL_VIEWED", "trivia-pass-scroll-viewed"},
    {CustomDialog::Location::TRIVIA_PASS_SUB_VIEWED, "TRIVIA_PASS_SUB_VIEWED", "trivia-pass-sub-viewed"},
    {CustomDialog::Location::PLAY_NOW, "PLAY_NOW", "play-now"},
    {CustomDialog::Location::LOBBY_RETURN, "LOBBY_RETURN", "lobby-return"},
    {CustomDialog::Location::RE_ROLL, "RE_ROLL", "re-roll"},
    {CustomDialog::Location::BINGO_ENTERED, "BINGO_ENTERED", "bingo-entered"},
    {CustomDialog::Location::NEXT_LEVEL, "NEXT_LEVEL", "next-level"},
    {CustomDialog::Location::OUT_OF_COINS, "OUT_OF_COINS", "out-of-coins"},
}};
}  // namespace

// COINS at LOBBY_RETURN with a FREE button gives 1_5_3. The impression counters are stored under
// this text, so renumbering an enumeration would detach them from their dialogs, and two dialogs
// with the same three values share one counter.
std::string CustomDialog::Dialog::id() const {
    return std::to_string(static_cast<int>(type)) + "_" + std::to_string(static_cast<int>(location)) + "_" +
           std::to_string(static_cast<int>(callToActionButton.type));
}

// The button is not part of this name, so dialogs that differ only in their button get the same
// one, such as COINS_LOBBY_RETURN.
std::string CustomDialog::Dialog::idStr() const { return TypeName(type) + "_" + LocationName(location); }

std::optional<CustomDialog::Type> CustomDialog::TypeFromPayload(const std::string& text) {
    // Rows with an empty payload are skipped; otherwise an empty text would match CHESTS.
    for (const auto& row : TypeRows)
        if (*row.payload && text == row.payload) return row.type;
    return std::nullopt;
}

std::optional<CustomDialog::Location> CustomDialog::LocationFromPayload(const std::string& text) {
    for (const auto& row : LocationRows)
        if (text == row.payload) return row.location;
    return std::nullopt;
}

std::optional<CustomDialog::ActionType> CustomDialog::ActionFromPayload(const std::string& text) {
    if (text == "watch-ad") return ActionType::WATCH_AD;
    if (text == "free") return ActionType::FREE;
    return std::nullopt;
}

std::string CustomDialog::LocationPayloadText(Location location) {
    for (const auto& row : LocationRows)
        if (row.location == location) return row.payload;
    return {};
}

std::string CustomDialog::TypeName(Type type) {
    for (const auto& row : TypeRows)
        if (row.type == type) return row.name;
    return {};
}

std::string CustomDialog::LocationName(Location location) {
    for (const auto& row : LocationRows)
        if (row.location == location) return row.name;
    return {};
}
