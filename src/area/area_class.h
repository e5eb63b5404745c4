// The one area of a run: its header and the name of its file. Its records live in the
// nine program-wide lists (mob_list, obj_list, room_list, help_list and the five reset
// lists), declared beside their record classes; this header also holds the few
// operations every one of those lists shares.
#pragma once

#include <cstdint>

#include "ui/util_class.h"

// low_level's value for the level range "ALL".
constexpr int16_t level_all = -11;

class area_class : public util_class {
public:
    area_class();
    ~area_class();
    area_class(const area_class&) = delete;
    area_class& operator=(const area_class&) = delete;

    // Back to "no area": default header, no strings, all nine lists empty,
    // line_number 0.
    void clear();

    char* name = nullptr;
    char* author = nullptr;
    int16_t low_level = 1;
    int16_t high_level = 50;
    // -1 while no area has been created or loaded.
    int16_t area_number = -1;
    int16_t area_flags = 0;
    char* file_name = nullptr;
};

// Destroys every record of the nine lists, in the order mob, obj, room, help and the
// five reset lists.
void empty_record_lists();

// Removes a record from its singly linked list (it must begin with `next`); the head
// moves on when the record is the head.
template <class record>
void unlink_record(record*& head, record* item) {
    for (record** link = &head; *link; link = &(*link)->next) {
        if (*link == item) {
            *link = item->next;
            return;
        }
    }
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

// Destroys the head record until the list is empty; each destructor unlinks its record.
template <class record>
void destroy_list(record*& head) {
    while (head) delete head;
}
