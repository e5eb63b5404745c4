// The first record of each vnum in a list, found without walking the list: for readers
// and writers that look up many vnums while the list stays as it is.
#pragma once

#include <cstdint>
#include <vector>

template <class record>
class vnum_index {
public:
    // Indexes the list as it stands; the index is stale once a record is added, removed
    // or given another vnum.
    explicit vnum_index(record* head) : first_(slot_count, nullptr) {
        for (record* item = head; item; item = item->next) {
            record*& slot = first_[slot_of(item->vnum)];
            if (!slot) slot = item;
        }
    }

    // The record find_by_vnum would return, or null.
    record* find(int16_t vnum) const { return first_[slot_of(vnum)]; }

private:
    static constexpr size_t slot_count = 65536;
    static size_t slot_of(int16_t vnum) { return static_cast<uint16_t>(vnum); }

    std::vector<record*> first_;
};
