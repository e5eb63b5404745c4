// Sorting a record list (mobiles, objects, rooms) ascending by signed vnum.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "format/record_list.h"

// The (vnum, record) pairs of a list in list order, gathered in one walk, so that whatever
// else needs the vnums of a freshly read list (the area's number) need not walk it again.
template <class R>
class vnum_pairs {
public:
    explicit vnum_pairs(R* list) {
        for (R* record = list; record; record = record->next) {
            if (!entries_.empty()) {
                ascending_ = ascending_ && entries_.back().vnum <= record->vnum;
                descending_ = descending_ && entries_.back().vnum > record->vnum;
            }
            entries_.push_back({record->vnum, record});
        }
    }

    template <class visit>
    void each_vnum(visit seen) const {
        for (const entry& e : entries_) seen(e.vnum);
    }

    // A stable sort of the list: the pairs are sorted and the list is linked again in their
    // order. A list in order is left alone, and one in strictly descending order (a fresh
    // read of a file in order, which links each record at the head) is only turned round.
    void sort(R*& list) {
        if (ascending_) return;
        if (descending_)
            std::reverse(entries_.begin(), entries_.end());
        else
            std::stable_sort(entries_.begin(), entries_.end(),
                             [](const entry& a, const entry& b) { return a.vnum < b.vnum; });
        R** link = &list;
        for (const entry& e : entries_) {
            *link = e.record;
            link = &e.record->next;
        }
        *link = nullptr;
    }

private:
    struct entry {
        int16_t vnum;
        R* record;
    };
    std::vector<entry> entries_;
    bool ascending_ = true, descending_ = true;
};

// The records are visited once each way.
template <class R>
void sort_by_vnum(R*& list) {
    if (!list || !list->next) return;
    vnum_pairs<R>(list).sort(list);
}

// The records of the list in vnum order, records of equal vnum in list order, leaving the
// list as it is.
template <class R>
std::vector<R*> in_vnum_order(R* list) {
    std::vector<R*> records = records_of(list);
    std::stable_sort(records.begin(), records.end(),
                     [](const R* a, const R* b) { return a->vnum < b->vnum; });
    return records;
}
