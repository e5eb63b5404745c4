// The operations shared by the program's singly linked record lists (each record begins
// its links with `next`): the nine area-wide lists and the lists a record owns.
#pragma once

#include <cstdint>

// Asks a record constructor for a new record of the area with this number, as opposed to
// a record read from a file with a given vnum.
struct for_area {
    int16_t area_number;
};

// Removes a record from its list; the head moves on when the record is the head.
template <class record>
void unlink_record(record*& head, record* item) {
    for (record** link = &head; *link; link = &(*link)->next) {
        if (*link == item) {
            *link = item->next;
            return;
        }
    }
}

// Links the record at the end of the list, which keeps file and creation order.
template <class record>
record* append_record(record*& head, record* item) {
    record** link = &head;
    while (*link) link = &(*link)->next;
    *link = item;
    return item;
}

// The first record with the vnum in list order, or null.
template <class record>
record* find_by_vnum(record* head, int16_t vnum) {
    for (record* item = head; item; item = item->next)
        if (item->vnum == vnum) return item;
    return nullptr;
}

// The vnum a record created in an editor gets: the first one, counting upward from
// area_number x 100, that no record of the list has. There is no upper bound; the
// count wraps in 16 bits like every vnum. Vnum 0 is never given: "#0" ends its block
// in the area file, and an exit to room 0 leads nowhere.
template <class record>
int16_t first_free_vnum(record* head, int16_t area_number) {
    int16_t vnum = static_cast<int16_t>(area_number * 100);
    while (vnum == 0 || find_by_vnum(head, vnum)) vnum = static_cast<int16_t>(vnum + 1);
    return vnum;
}

// Destroys every record from the head on and leaves the list empty. A destructor may
// unlink its own record: it is still the head then, so that costs nothing.
template <class record>
void destroy_list(record*& head) {
    while (head) {
        record* following = head->next;
        delete head;
        head = following;
    }
}
