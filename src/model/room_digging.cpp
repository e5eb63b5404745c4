/*
 * Settles one door for a pair of opposite exits, then points each exit at the other's room.
 */
#include "model/room_digging.h"

#include "base/owned_string.h"
#include "model/room_class.h"

namespace {

// A key, keywords or a name count as a door even when door_type is 0.
bool holds_a_door(const room_exit& exit) {
    return exit.door_type > 0 || exit.key > 0 || exit.door_keywords || exit.door_name;
}

void copy_door(room_exit& target, const room_exit& source) {
    target.door_type = source.door_type;
    target.key = source.key;
    replace_string(target.door_keywords, source.door_keywords);
    replace_string(target.door_name, source.door_name);
}

}  // namespace

void dig_both_ways(room_class* from, int direction, room_class* to) {
    // Opposite directions differ, so these are two separate exits even when from and to are the
    // same room.
    room_exit& there = from->exits[direction];
    room_exit& back = to->exits[opposite_direction(direction)];
    if (holds_a_door(there))
        copy_door(back, there);
    else if (holds_a_door(back))
        copy_door(there, back);
    there.to_room = to->vnum;
    back.to_room = from->vnum;
}
