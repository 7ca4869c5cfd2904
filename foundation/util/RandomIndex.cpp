#include "foundation/util/RandomIndex.h"

#include <chrono>
#include <random>

int RandomIndex::Between(int first, int last) {
    static std::mt19937 generator(static_cast<std::mt19937::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^ std::random_device{}()));
    return std::uniform_int_distribution<int>(first, last)(generator);
}
