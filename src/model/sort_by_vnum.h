// Sorting a record list (mobiles, objects, rooms) ascending by signed vnum.
#pragma once

#include <algorithm>
#include <vector>

#include "format/record_list.h"

namespace sort_detail {

// Merges two sorted runs; on equal vnums the record of the first run goes first, so
// records with equal vnums keep their relative order.
template <class R>
R* merge_runs(R* first, R* second) {
    R* head = nullptr;
    R** tail = &head;
    while (first && second) {
        R*& taken = second->vnum < first->vnum ? second : first;
        *tail = taken;
        tail = &taken->next;
        taken = taken->next;
    }
    *tail = first ? first : second;
    return head;
}

// Cuts the list after `count` records and returns the rest.
template <class R>
R* split_after(R* list, long count) {
    for (long i = 1; list && i < count; ++i) list = list->next;
    if (!list) return nullptr;
    R* rest = list->next;
    list->next = nullptr;
    return rest;
}

}  // namespace sort_detail

// A stable bottom-up merge sort of the linked list: O(n log n) even on the reversed
// lists a fresh read produces, no recursion, no extra memory.
template <class R>
void sort_by_vnum(R*& list) {
    if (!list || !list->next) return;
    for (long width = 1;; width *= 2) {
        R* rest = list;
        R* head = nullptr;
        R** tail = &head;
        int merges = 0;
        while (rest) {
            R* first = rest;
            R* second = sort_detail::split_after(first, width);
            rest = sort_detail::split_after(second, width);
            *tail = sort_detail::merge_runs(first, second);
            while ((*tail)->next) tail = &(*tail)->next;
            tail = &(*tail)->next;
            ++merges;
        }
        list = head;
        if (merges == 1) return;
    }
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
