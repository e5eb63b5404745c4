// Choosing a mobile from every mobile of the area, and showing a reference to one.
#pragma once

#include <cstdint>

// The chosen mobile's vnum, -1 for "(None)", or the current number on Esc. With a caption
// (shown under the list, caption_offset columns in), Esc and "C" give -1.
int16_t pick_mobile(int16_t current, bool offer_none, const char* caption = nullptr,
                    int caption_offset = 0);
// "(None)" for a number of 0 or less, "#n: short description" for a mobile,
// "#n: (Unknown)" otherwise.
void print_mobile_ref(int16_t number, int first_column, int row, int last_column, int attribute);
