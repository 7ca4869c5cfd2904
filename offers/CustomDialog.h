#pragma once
#include <optional>
#include <string>
#include <vector>

// A remote-configured dialog: what it gives, the moment of play at which it
// may show, its texts, its button, how often it may show and the amounts it
// gives. The enumerations carry the numbers and payload texts operators use.
class CustomDialog {
public:
    enum class Type {
        GEMS = 0,
        COINS = 1,
        CHESTS = 2,
        BINGO = 3,
        SPECIAL_1 = 4,
        SPECIAL_2 = 5,
        CURRENCY_COMBO = 6,
    };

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

    enum class ActionType {
        WATCH_AD = 2,
        FREE = 3,
    };

    // A text with the words to highlight; a non-empty customColor switches
    // the highlighting on.
    struct Label {
        std::string text;
        std::string customColor;
        std::vector<std::string> customString;
    };

    struct Button {
        ActionType type = ActionType::WATCH_AD;
        std::string label = "Action Button";
    };

    // Sessions counted, views per session, and the cool-down once both are used.
    struct Impression {
        int maxSessionCount = 1;
        int maxViewCountPerSession = 1;
        int resetDurationInHours = 24;
    };

    struct CurrencyCount {
        int gems = 0;
        int coins = 0;
    };

    // One definition as parsed from its payload.
    struct Dialog {
        Type type = Type::GEMS;
        Location location = Location::APP_STARTED;
        Label header{"Title Text Here", "", {}};
        Label subText{"Sample Sub Text Here", "", {}};
        Button callToActionButton;
        Impression maxImpressions;
        CurrencyCount currencyCount;
        bool showExitButton = true;
        bool debugMode = true;

        // "type_location_button" as numbers (0_0_2): keys the stored impression counters.
        std::string id() const;
        // "TYPE_LOCATION" by name (GEMS_APP_STARTED): the video placement name.
        std::string idStr() const;
    };

    // The payload texts ("gems", "app-started", "watch-ad") and back; none
    // for a text outside the tables (and for CHESTS, which no payload names).
    static std::optional<Type> TypeFromPayload(const std::string& text);
    static std::optional<Location> LocationFromPayload(const std::string& text);
    static std::optional<ActionType> ActionFromPayload(const std::string& text);
    static std::string LocationPayloadText(Location location);

    // The enumeration member names ("GEMS", "APP_STARTED").
    static std::string TypeName(Type type);
    static std::string LocationName(Location location);
};
