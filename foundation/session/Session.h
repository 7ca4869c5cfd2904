#pragma once
#include <string>
#include <string_view>

// The id of the current run of the app: 7 characters drawn at random from a
// fixed 83-character alphabet, made once at the start of each launch.
class Session {
public:
    static inline std::string id;

    // The alphabet ids are drawn from, exactly as the game has always used it.
    static constexpr std::string_view Alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyt0123456789~!@#$%^&*()_-+={[}]<>";
    static constexpr int IdLength = 7;

    // Makes a new id.
    static void begin();
};
