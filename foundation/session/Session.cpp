/*
 * Replaces the session id with independently drawn characters, so one may repeat.
 */
#include "foundation/session/Session.h"

#include "foundation/util/RandomIndex.h"

static_assert(Session::Alphabet.size() == 83);

void Session::begin() {
    id.clear();
    // Between includes both ends, so indexes run from 0 to 82.
    for (int i = 0; i < IdLength; ++i)
        id += Alphabet[static_cast<std::size_t>(
            RandomIndex::Between(0, static_cast<int>(Alphabet.size()) - 1))];
}
