// The first record of each vnum in a list, found without walking the list: what
// find_by_vnum (record_list.h) returns, for readers and writers that look up many vnums
// while the list stays as it is.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

template <class record>
class vnum_index {
public:
    // Indexes the list as it stands; the index is stale once a record is added, removed
    // or given another vnum.
    explicit vnum_index(record* head) {
        for (record* item = head; item; item = item->next) entries_.push_back({item->vnum, item});
        sort_entries();
    }

    // Indexes the records of a list as an array holds them, in list order.
    explicit vnum_index(const std::vector<record*>& records) {
        entries_.reserve(records.size());
        for (record* item : records) entries_.push_back({item->vnum, item});
        sort_entries();
    }

    // The record find_by_vnum would return, or null.
    record* find(int16_t vnum) const {
        auto found = std::lower_bound(entries_.begin(), entries_.end(), vnum,
                                      [](const entry& e, int16_t v) { return e.vnum < v; });
        return found != entries_.end() && found->vnum == vnum ? found->item : nullptr;
    }

private:
    struct entry {
        int16_t vnum;
        record* item;
    };
    // Stable, so among equal vnums the record nearer the head comes first.
    void sort_entries() {
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const entry& a, const entry& b) { return a.vnum < b.vnum; });
    }
    // Sized to the list, so a small area or a block of a few lines costs little.
    std::vector<entry> entries_;
};
