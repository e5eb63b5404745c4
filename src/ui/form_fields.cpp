/*
 * Turns a member of a record into a pair of closures, one that paints it and one that edits it,
 * for run_form to call. The editable fields capture the member's address, so the record must stay
 * in place for as long as the form is used. An edit closure only stores the new value and paints
 * nothing itself, because the form repaints its values before the next key. Texts pass through
 * as_read_back and replace_string on their way into the record, while numbers are narrowed to the
 * member's type.
 */
#include "ui/form_fields.h"

#include <algorithm>

#include "base/owned_string.h"
#include "base/stored_text.h"
#include "ui/edit_class.h"
#include "ui/input_fields.h"
#include "ui/prompts.h"

namespace {

void show_in(const field_place& place, const char* text) {
    print_field(text, place.column, place.row, place.end_column, value_colour);
}

}  // namespace

// The function runs again at each paint, so whatever it captures must outlive the form. The string
// it returns lives until show_in has finished with its characters.
form_field shown_text(field_place place, std::function<std::string()> text) {
    return {{}, [place, text] { show_in(place, text().c_str()); }, nullptr};
}

form_field shown_number(field_place place, const int16_t& value) {
    // Captured as a pointer, since a copied number would stay at its value from when the form was
    // built.
    const int16_t* v = &value;
    return {{},
            [place, v] {
                print_int_field(*v, place.column, place.row, place.end_column, value_colour);
            },
            nullptr};
}

form_field text_line_field(key_set keys, field_place place, char*& value, const char* field_name) {
    // The address of the pointer, not of the text: an edit may put another string there, and the
    // next paint must find it.
    char** v = &value;
    return {keys, [place, v] { show_in(place, *v); },
            [v, field_name] { replace_string(*v, as_read_back(edit_text(*v, 1, field_name))); },
            field_kind::text_editor};
}

form_field text_block_field(key_set keys, int first_row, int last_row, char*& value, int max_lines,
                            const char* field_name) {
    char** v = &value;
    return {keys, [v, first_row, last_row] { fill_rows(*v, first_row, last_row, value_colour); },
            [v, max_lines, field_name] {
                replace_string(*v, as_read_back(edit_text(*v, max_lines, field_name)));
            },
            field_kind::text_editor};
}

form_field typed_text_field(key_set keys, field_place place, char*& value, int max_length) {
    char** v = &value;
    return {keys, [place, v] { show_in(place, *v); },
            [place, v, max_length] {
                // input_text returns its edited copy on Enter and Esc alike, so Esc stores the
                // changes too.
                replace_string(*v,
                               as_read_back(input_text(place.column, place.row, *v, max_length)));
            },
            field_kind::typed_text};
}

form_field number_field(key_set keys, field_place place, int16_t& value, int max_digits) {
    // The value goes through uint16_t and back: a stored -1 is passed as 65535 and returns as -1
    // if nothing is typed.
    int16_t* v = &value;
    return {keys, shown_number(place, value).show,
            [place, v, max_digits] {
                *v = static_cast<int16_t>(
                    input_number(place.column, place.row, static_cast<uint16_t>(*v), max_digits));
            },
            field_kind::number};
}

form_field signed_field(key_set keys, field_place place, int16_t& value, int max_digits, int low,
                        int high) {
    int16_t* v = &value;
    return {keys, shown_number(place, value).show,
            [place, v, max_digits, low, high] {
                // The clamp also applies when nothing is typed: with limits -10 and 10, a stored
                // 25 becomes 10 once the field is entered and left. low must not exceed high, or
                // std::clamp is undefined.
                int typed = input_signed(place.column, place.row, *v, max_digits);
                *v = static_cast<int16_t>(std::clamp(typed, low, high));
            },
            field_kind::number};
}

form_field long_field(key_set keys, field_place place, uint32_t& value, int max_digits) {
    uint32_t* v = &value;
    return {keys,
            [place, v] {
                print_ulong_field(*v, place.column, place.row, place.end_column, value_colour);
            },
            [place, v, max_digits] { *v = input_long(place.column, place.row, *v, max_digits); },
            field_kind::number};
}

form_field yes_no_field(key_set keys, field_place place, int16_t& value) {
    int16_t* v = &value;
    // A stored 5 shows "Yes", then goes to 0 and from there to 1; the 5 does not come back.
    return {keys, [place, v] { show_in(place, *v ? "Yes" : "No"); }, [v] { *v = *v == 0 ? 1 : 0; },
            field_kind::toggle};
}

form_field bit_field(key_set keys, field_place place, int16_t& value, int16_t bit) {
    int16_t* v = &value;
    // The exclusive or leaves the other bits alone: 6 with bit 2 becomes 4, then 6 again.
    return {keys, [place, v, bit] { show_in(place, (*v & bit) ? "Yes" : "No"); },
            [v, bit] { *v = static_cast<int16_t>(*v ^ bit); }, field_kind::toggle};
}

form_field cycle_field(key_set keys, field_place place, int16_t& value,
                       std::vector<const char*> names, const char* other_name) {
    int16_t* v = &value;
    const int count = static_cast<int>(names.size());
    return {keys,
            [place, v, names, count, other_name] {
                show_in(place, *v >= 0 && *v < count ? names[*v] : other_name);
            },
            [v, count] {
                // With three names 2 gives 3, which is past the end, so 0. A stored -5 gives -4
                // and also ends at 0. The sum is an int, so 32767 does not overflow before the
                // test.
                int next = *v + 1;
                *v = static_cast<int16_t>(next > 0 && next < count ? next : 0);
            },
            field_kind::cycle};
}

form_field record_field(key_set keys, field_place place, int16_t& vnum, record_picker pick,
                        record_printer print, bool offer_none) {
    // The picker's result is stored unconditionally, so a pick that is abandoned keeps the number
    // only if the picker returns the current one it was given.
    int16_t* v = &vnum;
    return {
        keys,
        [place, v, print] { print(*v, place.column, place.row, place.end_column, value_colour); },
        [v, pick, offer_none] { *v = pick(*v, offer_none); }, field_kind::list};
}
