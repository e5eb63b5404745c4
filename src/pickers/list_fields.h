// The kinds of form field whose values are named by a list file: chosen with the list-file
// pickers, shown by the names the list gives them.
#pragma once

#include <cstdint>

#include "ui/form_fields.h"

// A value of a value list, shown by its name ("(Unknown)" for one the list lacks); with
// "(None)" offered, a value of 0 or less shows "(None)" and choosing it stores 0.
form_field list_value_field(key_set keys, field_place place, int16_t& value, const char* list_file,
                            colour_set colours, bool offer_none = false);
// A value of a flag list, shown by the name of exactly its bits.
form_field flag_value_field(key_set keys, field_place place, uint32_t& value, const char* list_file,
                            colour_set colours);
// A set of flags toggled in the flag list; the form does not show it.
form_field flag_set_field(key_set keys, uint32_t& flags, const char* list_file, colour_set colours);
// A name of a name list, shown as it stands or "(None)".
form_field list_name_field(key_set keys, field_place place, char*& name, const char* list_file,
                           colour_set colours);
// A spell number, shown by its name, chosen in the spell picker.
form_field spell_field(key_set keys, field_place place, int16_t& value, bool offer_n_entries);

// The looked-up name shown as a field (columns first..last of the row, in the attribute).
void value_name(int16_t value, const char* list_file, int first_column, int row, int last_column,
                int attribute);
void flags_name(uint32_t value, const char* list_file, int first_column, int row, int last_column,
                int attribute);
