#pragma once

class CategoryData;

// The category whose questions are on screen: the ordinary category, or the
// event category during event play; nullptr before any level started.
class PlayedCategory {
public:
    static const CategoryData* Current();
};
