#pragma once

#include "model/room_class.h"

// The full-screen room form, written over whatever is on the screen and changing the room
// in place; the screen is cleared when it is left. Returns edit_delete ("*"), edit_copy
// ("!") or edit_leave (Esc): the caller deletes or copies.
int edit_room(room_class& room);
