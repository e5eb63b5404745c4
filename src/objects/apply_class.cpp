/*
 * Grows and frees a singly linked list of applies through the caller's own head pointer.
 */
#include "objects/apply_class.h"

apply* append_apply(apply*& list, int16_t location, int16_t modifier) {
    // Points at the pointer to be set, so an empty list needs no case of its own.
    apply** link = &list;
    while (*link) link = &(*link)->next;
    *link = new apply{nullptr, location, modifier};
    return *link;
}

void free_applies(apply*& list) {
    while (list) {
        apply* following = list->next;
        delete list;
        list = following;
    }
}
