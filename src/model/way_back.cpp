/*
 * Builds the return exit in three stages: checks that can refuse, the exit with its door, then the
 * door reset. Every refusal comes before the first write, which is what leaves both rooms
 * untouched.
 */
#include "model/way_back.h"

#include "base/owned_string.h"
#include "model/record_editing.h"
#include "model/reset_class.h"
#include "model/room_class.h"

way_back_result make_way_back(room_class& room, int direction) {
    const room_exit& exit = room.exits[direction];
    if (exit.to_room <= 0) return way_back_result::leads_nowhere;
    room_class* destination = find_room(exit.to_room);
    if (!destination) return way_back_result::outside_the_area;
    const int opposite = opposite_direction(direction);
    room_exit& back = destination->exits[opposite];
    // An exit with only a description blocks the way back too; one with only door fields does not,
    // and they are overwritten.
    if (back.is_present()) return way_back_result::exit_there;

    // If exit 1 of room 3001 leads to 3002, exit 3 of 3002 now leads to 3001.
    back.to_room = room.vnum;
    back.door_type = exit.door_type;
    back.key = exit.key;
    replace_string(back.door_keywords, exit.door_keywords);
    replace_string(back.door_name, exit.door_name);
    const int16_t back_direction = static_cast<int16_t>(opposite);
    if (const reset_class* door = find_door_reset(room.vnum, static_cast<int16_t>(direction))) {
        // A door reset left over from an exit that was deleted there takes the state too.
        if (reset_class* stale = find_door_reset(destination->vnum, back_direction))
            stale->argument3 = door->argument3;
        else
            add_door_reset(destination->vnum, back_direction, door->argument3);
    }
    return way_back_result::made;
}
