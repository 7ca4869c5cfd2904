#pragma once
#include <string>

#include "tools/quorvix-events/EventSummary.h"

// Draws the per-day figures of a summary as a PNG with gnuplot: levels
// played per day above, the hint and chest economy (hints used, chests
// opened, rewarded videos) below. gnuplot is started directly, without a
// shell, on a script and data written to a private temporary folder.
class EventChart {
public:
    // Writes the chart to `pngPath`; false with `error` filled on failure.
    static bool Draw(const EventSummary& summary, const std::string& pngPath, std::string& error);
    // The gnuplot script for `dataPath` and `pngPath`.
    static std::string Script(const std::string& dataPath, const std::string& pngPath);
};
