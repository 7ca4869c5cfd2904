#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The question ids of a played-id list ("id1,id2,...", as the player record
// keeps them) as a set of whole ids, so "was this question played?" is one
// hash look-up instead of a search through the text. Empty pieces (an empty
// list, or ",," in a damaged one) are no ids at all and match nothing.
//
// The set is rebuilt after every level over lists of tens of thousands of
// ids, so it is one flat open-addressing table over its own copy of the text:
// no allocation per id, and eight bytes per slot (where the id starts, its
// length and a few bits of its hash), so the table stays in the cache and a
// look-up rarely reads the text of an id that is not the one asked for.
class PlayedIdSet {
public:
    PlayedIdSet() = default;
    explicit PlayedIdSet(std::string joinedIds);

    // The slots point into this set's own text; a copy would point into the
    // original's.
    PlayedIdSet(const PlayedIdSet&) = delete;
    PlayedIdSet& operator=(const PlayedIdSet&) = delete;

    bool Contains(std::string_view id) const;
    size_t Size() const { return size_; }
    // The list the set was built from.
    const std::string& Text() const { return text_; }

private:
    static uint64_t Hash(std::string_view id);
    // A slot: the id's offset in the text (bits 0-31), its length (32-47)
    // and 16 bits of its hash (48-63); 0 is a free slot.
    static uint64_t Slot(size_t offset, size_t length, uint64_t hash);
    std::string_view IdOf(uint64_t slot) const;
    void Insert(size_t offset, size_t length);
    bool Find(std::string_view id, uint64_t hash) const;

    std::string text_;
    std::vector<uint64_t> slots_;
    size_t mask_ = 0;
    size_t size_ = 0;
    // Ids too long for a slot's length field (only a damaged record has any).
    std::vector<std::string_view> longIds_;
};
