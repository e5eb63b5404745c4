// Choosing an object from every object of the area, and showing a reference to one.
#pragma once

#include <cstdint>

// The chosen object's vnum, -1 for "(None)", or the current number on Esc.
int16_t pick_object(int16_t current, bool offer_none);
// The same, or an object of another area: digits typed that match no object of this one
// are chosen as they are by Enter.
int16_t pick_object_or_typed(int16_t current, bool offer_none);
// "(None)" for a number of 0 or less, "#n: short description" for an object,
// "#n: (Unknown)" otherwise.
void print_object_ref(int16_t number, int first_column, int row, int last_column, int attribute);
