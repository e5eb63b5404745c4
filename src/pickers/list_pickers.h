// Choosing values, flags and names by the names a list file gives them. Each picker reads
// its list file afresh; a file that cannot be opened is reported ("Couldn't open file")
// and the current value is kept. A malformed entry ends the list there.
#pragma once

#include <cstdint>

#include "ui/colour_sets.h"
#include "ui/s_menu.h"

// One value of a value list (at most 80 lines, "(None)" with value 0 included when it is
// offered); the current value on Esc.
int16_t pick_value(int16_t current, const char* list_file, colour_set colours,
                   bool offer_none = false);
// One value of a flag list (at most 80 entries); the current value on Esc.
uint32_t pick_flag_value(uint32_t current, const char* list_file, colour_set colours);
// One name of a name list, stored in the field when the picker returns: the whole name as
// the file gives it, or null for "(None)". False (the field unchanged) on Esc or when the
// file cannot be opened.
bool pick_name(char*& name, const char* list_file, colour_set colours);
// Toggles the entries of a flag list (at most 32) with check marks and returns the flags
// with every toggle made; an entry with several bits is marked when any is set, and sets
// or clears them all.
uint32_t edit_flags(uint32_t flags, const char* list_file, colour_set colours);

// What typing does in a picker of named values: letters jump to the next name starting
// with them.
pick_typing letter_jumps();

// The message shown for a list file that cannot be opened.
void report_missing_list(const char* list_file);
