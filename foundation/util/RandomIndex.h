#pragma once

// Uniform random picks for the shuffles and the session id.
class RandomIndex {
public:
    // A uniformly drawn integer in first..last, both included.
    static int Between(int first, int last);
};
