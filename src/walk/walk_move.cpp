#include "walk/walk_move.h"

#include "base/owned_string.h"
#include "model/reset_class.h"
#include "model/room_class.h"
#include "platform/console.h"
#include "walk/argument_words.h"
#include "walk/door_states.h"
#include "walk/list_names.h"
#include "walk/walk_look.h"

namespace {

const char* door_state_name(int16_t state) {
    if (state == 0) return "Open";
    if (state == 1) return "Closed";
    return "Locked";
}

// Closed and locked doors do not stop the builder; he is only told about them.
void report_door(const room_class* room, int direction) {
    stdout_write("* You just passed through a door of type ");
    print_value_name(room->exits[direction].door_type, "doors.lst", value_name_form::plain);
    stdout_write(".\n* It had ");
    if (const reset_class* reset = find_door_reset(room->vnum, (int16_t)direction))
        stdout_printf("been reset to %s.\n", door_state_name(reset->argument3));
    else
        stdout_write("not been reset to anything.\n");
}

}  // namespace

room_class* walk_move(area_class&, room_class* current, int direction, const door_states& doors) {
    const room_exit& exit = current->exits[direction];
    if (exit.to_room <= 0) {
        stdout_write("Alas, you cannot go that way.\n");
        return current;
    }
    // A door the builder has not tried passes whatever its state: the report below is how
    // the walk shows its reset.
    if (exit.door_type > 0 && doors.touched(current, direction) &&
        doors.state(current, direction) != door_state::open) {
        const char* name = exit.door_name && *exit.door_name ? exit.door_name : "door";
        stdout_printf("The %s is closed.\n", name);
        return current;
    }
    room_class* destination = find_room(exit.to_room);
    if (!destination) {
        stdout_printf("Can't go there, Room #%i not in area.\n", exit.to_room);
        return current;
    }
    if (exit.door_type > 0) report_door(current, direction);
    const room_trigger* trigger = current->trigger;
    if (trigger && trigger->direction == direction)
        stdout_printf("* TRIGGER - %s(%s)\n", text_or_empty(trigger->name),
                      trigger->letter == 'P' ? "Prevent" : "Allow");
    return enter_room(destination);
}

room_class* enter_room(room_class* room) {
    empty_argument();
    show_room(room);
    return room;
}
