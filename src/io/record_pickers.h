// Choosing a room, object or mobile from a list of all records of its kind, and showing
// a reference to one as its number and name.
#pragma once

#include <cstdint>

// The chosen record's vnum, -1 for "(None)", or the current number on Esc.
int16_t pick_room(int16_t current, bool offer_none);
int16_t pick_object(int16_t current, bool offer_none);
// With a caption (shown under the list, caption_offset columns in), Esc and "C" give -1.
int16_t pick_mobile(int16_t current, bool offer_none, const char* caption = nullptr,
                    int caption_offset = 0);

// "(None)" for a number of 0 or less, "#n: name" for a record, "#n: (Unknown)" otherwise.
void print_room_ref(int16_t number, int first_column, int row, int last_column, int attribute);
void print_object_ref(int16_t number, int first_column, int row, int last_column, int attribute);
void print_mobile_ref(int16_t number, int first_column, int row, int last_column, int attribute);
