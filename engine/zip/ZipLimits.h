#pragma once
#include <cstdint>

namespace Engine {

// Upper bounds on what one archive may unpack, so a hostile archive cannot
// fill the disk.
struct ZipLimits {
    uint64_t maxTotalBytes = uint64_t(64) << 20;
    uint64_t maxEntries = 200000;
};

}  // namespace Engine
