#pragma once
#include <string>
#include <string_view>
#include <unordered_set>

// The question ids of a played-id list ("id1,id2,...", as the player record
// keeps them) as a set of whole ids, so "was this question played?" is one
// hash look-up instead of a search through the text. Empty pieces (an empty
// list, or ",," in a damaged one) are no ids at all and match nothing.
class PlayedIdSet {
public:
    PlayedIdSet() = default;
    explicit PlayedIdSet(std::string joinedIds);

    // The set is built over its own copy of the text; copying would leave the
    // views pointing into the source's copy.
    PlayedIdSet(const PlayedIdSet&) = delete;
    PlayedIdSet& operator=(const PlayedIdSet&) = delete;

    bool Contains(std::string_view id) const { return ids_.find(id) != ids_.end(); }
    size_t Size() const { return ids_.size(); }

private:
    std::string text_;
    std::unordered_set<std::string_view> ids_;
};
