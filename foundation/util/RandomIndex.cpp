#include "foundation/util/RandomIndex.h"

#include "engine/time/Random.h"

// Draws come from the engine's one random source, so a run started with a
// fixed seed shuffles and names its session the same way every time.
int RandomIndex::Between(int first, int last) {
    return Engine::Random::Instance().Range(first, last + 1);
}
