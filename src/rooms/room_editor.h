#pragma once

#include "rooms/room_class.h"

// The full-screen room form. Returns edit_delete ("*"), edit_copy ("!") or edit_leave (Esc).
int edit_room(room_class& room);
