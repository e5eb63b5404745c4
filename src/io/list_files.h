// List files (".LST"): the names of the values of the game's flags and enumerations,
// read afresh on every use. Their check at start-up and the lookups of a value's name.
#pragma once

#include <cstdint>
#include <string>

#include "platform/text_file.h"

// Checks one list file in the entry form chosen by list_check_phase (0 value and flag
// lists, 1 name lists, 2 the spell list, 3 the trigger list), reporting on the console's
// standard output a file that cannot be opened and every name that runs over a line end.
void check_list_file(const char* name);

// True when the entry name just read ends the list: "END", or nothing left in the file
// (a list without its "END" must not be read forever).
bool is_list_end(const std::string& entry_name, const text_file* f);

// The name a value list gives a value, or "(Unknown)" (also when the file is missing).
// Names are cut to 79 characters.
std::string lookup_value_name(int16_t value, const char* list_file);
// The same for a flag list; only an entry with exactly these bits counts.
std::string lookup_flags_name(uint32_t value, const char* list_file);

// The looked-up name shown as a field (columns first..last of the row, in the attribute).
void value_name(int16_t value, const char* list_file, int first_column, int row, int last_column,
                int attribute);
void flags_name(uint32_t value, const char* list_file, int first_column, int row, int last_column,
                int attribute);
