#pragma once
#include <string>

// One paid impression as the mediation service reports it: who served it,
// for which ad unit and placement, and what it earned.
struct AdInfo {
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string Placement;
    std::string AdFormat;
    double Revenue = 0;
};
