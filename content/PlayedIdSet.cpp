/*
 * Splits a comma-separated id list into a hash table whose slots refer back to the set's own text.
 * The constructor sizes the table and passes each non-empty piece to Insert; Contains later
 * repeats the same hash and probe order through Find. Nothing is removed after construction, so a
 * free slot reliably ends a search.
 */
#include "content/PlayedIdSet.h"

#include <algorithm>

namespace {
// The largest length that the 16-bit length field of a slot can hold.
constexpr size_t LongestSlotId = 0xFFFF;
}

PlayedIdSet::PlayedIdSet(std::string joinedIds) : text_(std::move(joinedIds)) {
    const std::string_view all(text_);
    // At most one id per comma, plus one; the table is kept at most half full.
    const size_t most = static_cast<size_t>(std::count(all.begin(), all.end(), ',')) + 1;
    // The capacity stays a power of two so that `hash & mask_` can replace a modulo. Ten pieces
    // need 20 slots and get 32; the free half guarantees that every probe loop ends.
    size_t capacity = 16;
    while (capacity < most * 2) capacity *= 2;
    slots_.assign(capacity, 0);
    mask_ = capacity - 1;
    size_t start = 0;
    // With `<=`, an empty text or a trailing comma gives one last empty piece, which is skipped
    // before `start` passes the end.
    while (start <= all.size()) {
        size_t comma = all.find(',', start);
        if (comma == std::string_view::npos) comma = all.size();
        if (comma > start) Insert(start, comma - start);
        start = comma + 1;
    }
}

uint64_t PlayedIdSet::Hash(std::string_view id) {
    // FNV-1a, then a final mix so short ids that differ in one character
    // spread over the whole table.
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : id) hash = (hash ^ c) * 1099511628211ull;
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    return hash;
}

// The length is at least 1 for every inserted id, so a used slot can never equal 0, the free mark.
// Offset 4 with length 3 gives 0x300000004 plus the hash bits.
uint64_t PlayedIdSet::Slot(size_t offset, size_t length, uint64_t hash) {
    return static_cast<uint64_t>(offset) | (static_cast<uint64_t>(length) << 32) | (hash & 0xFFFF000000000000ull);
}

std::string_view PlayedIdSet::IdOf(uint64_t slot) const {
    return std::string_view(text_).substr(slot & 0xFFFFFFFFull, (slot >> 32) & 0xFFFF);
}

void PlayedIdSet::Insert(size_t offset, size_t length) {
    const std::string_view id = std::string_view(text_).substr(offset, length);
    if (length > LongestSlotId || offset > 0xFFFFFFFFull) {
        if (std::find(longIds_.begin(), longIds_.end(), id) == longIds_.end()) {
            longIds_.push_back(id);
            ++size_;
        }
        return;
    }
    const uint64_t hash = Hash(id);
    const uint64_t tag = hash & 0xFFFF000000000000ull;
    // The low hash bits choose the first slot and a collision moves on to the next, wrapping at
    // the end.
    for (size_t at = hash & mask_;; at = (at + 1) & mask_) {
        const uint64_t slot = slots_[at];
        if (slot == 0) {
            slots_[at] = Slot(offset, length, hash);
            ++size_;
            return;
        }
        // The tag is compared first to avoid reading the text; equal tags may still belong to
        // different ids. A repeated id returns here without being counted.
        if ((slot & 0xFFFF000000000000ull) == tag && IdOf(slot) == id) return;
    }
}

bool PlayedIdSet::Find(std::string_view id, uint64_t hash) const {
    const uint64_t tag = hash & 0xFFFF000000000000ull;
    for (size_t at = hash & mask_;; at = (at + 1) & mask_) {
        const uint64_t slot = slots_[at];
        if (slot == 0) return false;
        if ((slot & 0xFFFF000000000000ull) == tag && IdOf(slot) == id) return true;
    }
}

bool PlayedIdSet::Contains(std::string_view id) const {
    // A default-constructed set has no slots, so probing it would read outside the empty vector.
    if (id.empty() || slots_.empty()) return false;
    if (id.size() > LongestSlotId) return std::find(longIds_.begin(), longIds_.end(), id) != longIds_.end();
    return Find(id, Hash(id));
}
