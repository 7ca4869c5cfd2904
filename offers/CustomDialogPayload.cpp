/*
 * Checks one payload text member by member and builds a dialog definition from it, throwing Error
 * at the first value it cannot accept. Small readers in the unnamed namespace each fetch one kind
 * of member and treat null like a missing one. Read parses the text, settles type and location,
 * and then lets the type decide which of the other members are looked at. The definition is
 * returned only at the very end, so a caller never receives a half-filled one.
 */
#include "offers/CustomDialogPayload.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "foundation/util/LimitedJson.h"

namespace {
using Json = nlohmann::json;

// Member `key` of `object` as text; missing reads as empty.
std::string TextMember(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    if (!it->is_string()) throw CustomDialogPayload::Error(std::string("\"") + key + "\" is not a string");
    return it->get<std::string>();
}

// Member `key` of `object` as an amount: a whole number from 0 up; missing reads as 0.
int AmountMember(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return 0;
    // The JSON library keeps whole numbers as unsigned or signed 64-bit values, so both forms are
    // range-checked before the cast to int. 2147483648 would not fit and is rejected, and so is
    // 20.0, because it is stored as a floating-point number.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() <= 0x7fffffffULL) return int(it->get<std::uint64_t>());
    if (it->is_number_integer() && it->get<std::int64_t>() >= 0 && it->get<std::int64_t>() <= 0x7fffffffLL)
        return int(it->get<std::int64_t>());
    throw CustomDialogPayload::Error(std::string("\"") + key + "\" is not a whole number from 0 to 2147483647");
}

// A member that must be an object when present.
const Json* ObjectMember(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    if (!it->is_object()) throw CustomDialogPayload::Error(std::string("\"") + key + "\" is not an object");
    // Points into the parsed document, so it may be used only while that document lives.
    return &*it;
}

// Fills `label` from a label object: its text, and the highlight colour with
// its words when a colour is given.
void ReadLabel(const Json* object, CustomDialog::Label& label) {
    // Without a label object only the text is emptied; the colour and its words keep what the
    // label already had.
    if (!object) {
        label.text.clear();
        return;
    }
    label.text = TextMember(*object, "text");
    // The words are read only when a colour member exists, so "customStrings" alone has no effect.
    if (object->contains("customColor")) {
        label.customColor = TextMember(*object, "customColor");
        label.customString.clear();
        if (auto words = object->find("customStrings"); words != object->end() && !words->is_null()) {
            if (!words->is_array()) throw CustomDialogPayload::Error("\"customStrings\" is not an array");
            for (const auto& word : *words) {
                if (!word.is_string()) throw CustomDialogPayload::Error("\"customStrings\" holds a value that is not a string");
                label.customString.push_back(word.get<std::string>());
            }
        }
    }
}

// One whole number piece of "maxImpressions".
int ImpressionPiece(const std::string& text) {
    // Blanks around a piece are allowed. For " +3 " begin is 1 and end is 2, the plus is stepped
    // over because from_chars does not accept one, and 3 is read.
    size_t begin = text.find_first_not_of(" \t");
    size_t end = text.find_last_not_of(" \t");
    if (begin == std::string::npos) throw CustomDialogPayload::Error("\"maxImpressions\" has an empty piece");
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    if (*first == '+') ++first;
    int value = 0;
    auto [stop, error] = std::from_chars(first, last, value);
    // Reading must stop exactly at the end of the piece: "3x" stops at the x and is rejected, as
    // is a number too large for int.
    if (error != std::errc() || stop != last)
        throw CustomDialogPayload::Error("\"maxImpressions\" piece \"" + text + "\" is not a whole number");
    return value;
}

// Splits the text at its commas: "5,2,24" gives 5 sessions, 2 views in each and a rest of 24
// hours. Without the member the limits keep their defaults.
void ReadImpressions(const Json& payload, CustomDialog::Impression& limits) {
    auto it = payload.find("maxImpressions");
    if (it == payload.end() || it->is_null()) return;
    if (!it->is_string()) throw CustomDialogPayload::Error("\"maxImpressions\" is not a string");
    const std::string text = it->get<std::string>();
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        pieces.push_back(text.substr(start, comma - start));
    // The text after the last comma is a piece too, so "5,2," has three pieces and passes the
    // count check, but its empty third piece is then rejected. Pieces after the third are not
    // read.
    pieces.push_back(text.substr(start));
    if (pieces.size() < 3) throw CustomDialogPayload::Error("\"maxImpressions\" has fewer than three pieces");
    limits.maxSessionCount = ImpressionPiece(pieces[0]);
    limits.maxViewCountPerSession = ImpressionPiece(pieces[1]);
    limits.resetDurationInHours = ImpressionPiece(pieces[2]);
}
}  // namespace

CustomDialog::Dialog CustomDialogPayload::Read(const std::string& text) {
    std::string error;
    auto parsed = LimitedJson::Parse(text, error);
    if (!parsed) throw CustomDialogPayload::Error(error);
    // A reference into parsed, which therefore has to stay in scope until the definition is
    // complete.
    const Json& payload = *parsed;
    if (!payload.is_object()) throw CustomDialogPayload::Error("the payload is not a JSON object");

    auto type = CustomDialog::TypeFromPayload(TextMember(payload, "dialogType"));
    if (!type) throw CustomDialogPayload::Error("wrong dialog type");
    auto location = CustomDialog::LocationFromPayload(TextMember(payload, "location"));
    if (!location) throw CustomDialogPayload::Error("wrong location");

    CustomDialog::Dialog dialog;
    dialog.type = *type;
    dialog.location = *location;
    using T = CustomDialog::Type;
    // For the other types the header is not even looked at, so a header of the wrong kind does not
    // reject them.
    const bool hasHeader = *type == T::GEMS || *type == T::COINS || *type == T::BINGO || *type == T::CURRENCY_COMBO;
    if (hasHeader) ReadLabel(ObjectMember(payload, "header"), dialog.header);
    ReadLabel(ObjectMember(payload, "subText"), dialog.subText);

    if (const Json* button = ObjectMember(payload, "callToActionButton")) {
        // An absent or unknown button type does not reject the payload: the button keeps its
        // default type and label, and the given label is ignored.
        auto typeText = button->find("type");
        if (typeText != button->end() && typeText->is_string()) {
            if (auto action = CustomDialog::ActionFromPayload(typeText->get<std::string>())) {
                dialog.callToActionButton.type = *action;
                dialog.callToActionButton.label = TextMember(*button, "label");
            }
        }
    }

    if (const Json* amounts = ObjectMember(payload, "currencyCount")) {
        // Amounts that do not belong to the type are ignored: a COINS payload with "gems" set
        // keeps the default gem count, while CURRENCY_COMBO reads both.
        if (*type == T::GEMS || *type == T::CURRENCY_COMBO) dialog.currencyCount.gems = AmountMember(*amounts, "gems");
        if (*type == T::COINS || *type == T::SPECIAL_1 || *type == T::SPECIAL_2 || *type == T::CURRENCY_COMBO)
            dialog.currencyCount.coins = AmountMember(*amounts, "coins");
    }

    ReadImpressions(payload, dialog.maxImpressions);

    // The number 1 turns the close button on; any other value that is present, even a boolean
    // true, turns it off. Without the member the default stays.
    if (auto exit = payload.find("showExitButton"); exit != payload.end())
        dialog.showExitButton = exit->is_number() && exit->get<double>() == 1.0;

    // A test dialog must never reach players by a typing slip, so anything
    // but a plain boolean is turned down rather than read as false.
    auto debug = payload.find("debugMode");
    if (debug == payload.end() || debug->is_null()) dialog.debugMode = false;
    else if (debug->is_boolean()) dialog.debugMode = debug->get<bool>();
    else throw CustomDialogPayload::Error("\"debugMode\" is not a boolean");
    return dialog;
}
