// The kinds of field a form is declared with. Each binds the record's member when the form
// is built and changes it in one place, when its editor returns; the value is shown in
// value_colour, filled with blanks to the end column and cut there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

// A value that is only shown (the vnum of a record, a name made up from several members).
form_field shown_text(field_place place, std::function<std::string()> text);
form_field shown_number(field_place place, const int16_t& value);

// A one-line text in the text editor, under the title " Editting <field_name>...".
form_field text_line_field(key_set keys, field_place place, char*& value, const char* field_name);
// A text of up to max_lines lines in the text editor, shown across rows first_row..last_row.
form_field text_block_field(key_set keys, int first_row, int last_row, char*& value, int max_lines,
                            const char* field_name);
// A one-line text typed in place, at most max_length characters.
form_field typed_text_field(key_set keys, field_place place, char*& value, int max_length);

// Numbers typed in place at the field's column.
form_field number_field(key_set keys, field_place place, int16_t& value, int max_digits);
// A signed number, kept within low..high.
form_field signed_field(key_set keys, field_place place, int16_t& value, int max_digits, int low,
                        int high);
form_field long_field(key_set keys, field_place place, uint32_t& value, int max_digits);

// "Yes" or "No": 0 becomes 1, anything else 0.
form_field yes_no_field(key_set keys, field_place place, int16_t& value);
// "Yes" or "No" for one bit of a value, which the key toggles alone.
form_field bit_field(key_set keys, field_place place, int16_t& value, int16_t bit);
// One of a few values 0..names.size() - 1, each key moving to the next and back to 0 after
// the last. A value outside the range shows other_name and moves to 0.
form_field cycle_field(key_set keys, field_place place, int16_t& value,
                       std::vector<const char*> names, const char* other_name);

// A reference to another record by vnum: shown by the printer, chosen by the picker (the
// record pickers, with or without "(None)").
using record_picker = int16_t (*)(int16_t current, bool offer_none);
using record_printer = void (*)(int16_t number, int first_column, int row, int last_column,
                                int attribute);
form_field record_field(key_set keys, field_place place, int16_t& vnum, record_picker pick,
                        record_printer print, bool offer_none);
