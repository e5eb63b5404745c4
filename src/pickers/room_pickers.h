// Choosing a room from every room of the area, and showing a reference to one.
#pragma once

#include <cstdint>

// The chosen room's vnum, -1 for "(None)", or the current number on Esc.
int16_t pick_room(int16_t current, bool offer_none);
// The same, or a room of another area: digits typed that match no room of this one are
// chosen as they are by Enter.
int16_t pick_room_or_typed(int16_t current, bool offer_none);
// "(None)" for a number of 0 or less, "#n: title" for a room, "#n: (Unknown)" otherwise.
void print_room_ref(int16_t number, int first_column, int row, int last_column, int attribute);
