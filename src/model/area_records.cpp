/*
 * Holds the lists of the area being edited and moves whole lists between sets by relinking,
 * without copying a record. The list names are references into current_records, so they stay valid
 * when its contents are replaced.
 */
#include "model/area_records.h"

#include "format/record_list.h"
#include "model/help_class.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"

area_records current_records;

mob_class*& mob_list = current_records.mobs;
obj_class*& obj_list = current_records.objects;
room_class*& room_list = current_records.rooms;
help_class*& help_list = current_records.helps;
reset_class*& mob_reset_list = current_records.resets[mob_resets];
reset_class*& obj_reset_list = current_records.resets[obj_resets];
reset_class*& put_reset_list = current_records.resets[put_resets];
reset_class*& door_reset_list = current_records.resets[door_resets];
reset_class*& r_reset_list = current_records.resets[r_resets];

namespace {

// Hands every record of the list to its new owner, and the list to its new head.
template <class record>
void move_list(record*& from, record*& to, area_records& owner) {
    // The owner is how a record finds the lists to unlink itself from, so it must change along
    // with the head.
    for (record* item = from; item; item = item->next) item->owner = &owner;
    to = from;
    from = nullptr;
}

}  // namespace

void area_records::destroy_all() {
    destroy_list(mobs);
    destroy_list(objects);
    destroy_list(rooms);
    destroy_list(helps);
    for (reset_class*& list : resets) destroy_list(list);
}

void area_records::replace_with(area_records& other) {
    // Comes first, since the moves overwrite the heads and the old records would be lost. The
    // other set must not be this one.
    destroy_all();
    move_list(other.mobs, mobs, *this);
    move_list(other.objects, objects, *this);
    move_list(other.rooms, rooms, *this);
    move_list(other.helps, helps, *this);
    for (int kind = 0; kind < reset_list_count; ++kind) {
        move_list(other.resets[kind], resets[kind], *this);
        // The tail goes with its list.
        reset_tails[kind] = other.reset_tails[kind];
        other.reset_tails[kind] = nullptr;
    }
}
