// The exit form: one exit of a room, with the door reset of that exit, in a window over
// whatever is on the screen (the room form, or the walk-through's text).
#pragma once

#include "model/room_class.h"

// Edits the room's exit in the direction (0-5) until Esc, creating, changing and deleting
// the exit's door reset in door_reset_list as it goes; the window then puts back what it
// covered. The room the exit leads to is not touched. Returns edit_leave, the form's only
// way out; a direction outside 0-5 opens nothing.
int edit_exit(room_class& room, int direction);
