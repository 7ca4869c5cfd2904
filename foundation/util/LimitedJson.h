#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// Reads JSON text that comes from outside the game (remote configuration,
// remote dialogs) with a cap on its size on top of the engine's cap on how
// deeply it nests, so a hostile or broken document is turned down with a
// reason instead of costing unbounded memory or time.
class LimitedJson {
public:
    static constexpr std::size_t MaxBytes = 1024 * 1024;
    static constexpr std::size_t MaxDepth = 32;

    // The parsed value; none with `error` filled when the text is larger than
    // MaxBytes, nests deeper than MaxDepth or is not JSON.
    static std::optional<nlohmann::json> Parse(const std::string& text, std::string& error);
};
