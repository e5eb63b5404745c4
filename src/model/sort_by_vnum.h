// Sorting a record list (mobiles, objects, rooms) ascending by signed vnum.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "format/record_list.h"

// A stable sort of the linked list: its (vnum, record) pairs are sorted in an array and the
// list is linked again in their order, so the records are visited once each way. A list in
// order is left alone, and one in strictly descending order (a fresh read of a file in
// order, which links each record at the head) is only turned round.
template <class R>
void sort_by_vnum(R*& list) {
    if (!list || !list->next) return;
    struct entry {
        int16_t vnum;
        R* record;
    };
    std::vector<entry> entries;
    bool ascending = true, descending = true;
    for (R* record = list; record; record = record->next) {
        if (!entries.empty()) {
            ascending = ascending && entries.back().vnum <= record->vnum;
            descending = descending && entries.back().vnum > record->vnum;
        }
        entries.push_back({record->vnum, record});
    }
    if (ascending) return;
    if (descending)
        std::reverse(entries.begin(), entries.end());
    else
        std::stable_sort(entries.begin(), entries.end(),
                         [](const entry& a, const entry& b) { return a.vnum < b.vnum; });
    R** link = &list;
    for (const entry& e : entries) {
        *link = e.record;
        link = &e.record->next;
    }
    *link = nullptr;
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
