#pragma once
#include <string>
#include <vector>

// Sets tuning presets from "NAME=VALUE" texts for one run (tests, autoplay,
// trying a remote value by hand). The kind of each preset is the one the
// built-in preset file gives it; a name it does not know, or a value that
// does not fit the kind, is refused and nothing is set.
class PresetOverride {
public:
    static bool Apply(const std::vector<std::string>& assignments, std::string& error);
};
