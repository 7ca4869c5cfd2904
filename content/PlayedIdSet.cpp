#include "content/PlayedIdSet.h"

PlayedIdSet::PlayedIdSet(std::string joinedIds) : text_(std::move(joinedIds)) {
    const std::string_view all(text_);
    ids_.reserve(all.size() / 8 + 1);
    size_t start = 0;
    while (start <= all.size()) {
        size_t comma = all.find(',', start);
        if (comma == std::string_view::npos) comma = all.size();
        if (comma > start) ids_.insert(all.substr(start, comma - start));
        start = comma + 1;
    }
}
