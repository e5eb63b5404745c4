// The operations shared by the program's singly linked record lists (each record begins
// its links with `next`): the nine area-wide lists and the lists a record owns.
#pragma once

#include <cstdint>
#include <vector>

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

// The end of a list, for a reader that appends many records in a row: each append is one
// step instead of a walk of the whole list. Valid while nothing else changes the list.
template <class record>
class list_end {
public:
    explicit list_end(record*& head) : link_(&head) {
        while (*link_) link_ = &(*link_)->next;
    }
    record* append(record* item) {
        *link_ = item;
        link_ = &item->next;
        return item;
    }

private:
    record** link_;
};

// Links the record at the end of the list, which keeps file and creation order.
template <class record>
record* append_record(record*& head, record* item) {
    return list_end<record>(head).append(item);
}

// The records of the list in list order; with a test, only those it accepts.
template <class record>
std::vector<record*> records_of(record* head, bool (*shown)(const record&) = nullptr) {
    std::vector<record*> records;
    for (record* item = head; item; item = item->next)
        if (!shown || shown(*item)) records.push_back(item);
    return records;
}

// The first record with the vnum in list order, or null.
template <class record>
record* find_by_vnum(record* head, int16_t vnum) {
    for (record* item = head; item; item = item->next)
        if (item->vnum == vnum) return item;
    return nullptr;
}

// The vnum a record created in an editor gets: the first one, counting upward from
// area_number x 100, that no record of the list has; the count wraps in 16 bits like every
// vnum. 0 when all 65,535 are taken: vnum 0 is never given, since "#0" ends its block in the
// area file and an exit to room 0 leads nowhere. One pass over the list, whatever its length.
template <class record>
int16_t first_free_vnum(record* head, int16_t area_number) {
    constexpr uint32_t vnum_count = 65536;
    std::vector<bool> taken(vnum_count);
    for (record* item = head; item; item = item->next)
        taken[static_cast<uint16_t>(item->vnum)] = true;
    const uint16_t start = static_cast<uint16_t>(area_number * 100);
    for (uint32_t step = 0; step < vnum_count; ++step) {
        const uint16_t vnum = static_cast<uint16_t>(start + step);
        if (vnum != 0 && !taken[vnum]) return static_cast<int16_t>(vnum);
    }
    return 0;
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
