/*
 * Builds form fields that tie a value in a record to a picker, by pairing a function that shows
 * the value with one that edits it and stores the result. The fields keep a pointer to the value,
 * not a copy, so each showing reads it as it then is, and the record must outlive the field. The
 * list_file pointer is kept in the same way, so its text must last as long.
 */
#include "pickers/list_fields.h"

#include "format/list_files.h"
#include "pickers/list_pickers.h"
#include "pickers/spells.h"
#include "ui/prompts.h"

void value_name(int16_t value, const char* list_file, int first_column, int row, int last_column,
                int attribute) {
    // The looked-up string is a temporary that lives to the end of this statement, so its
    // characters stay valid throughout the call.
    print_field(lookup_value_name(value, list_file).c_str(), first_column, row, last_column,
                attribute);
}

void flags_name(uint32_t value, const char* list_file, int first_column, int row, int last_column,
                int attribute) {
    print_field(lookup_flags_name(value, list_file).c_str(), first_column, row, last_column,
                attribute);
}

form_field list_value_field(key_set keys, field_place place, int16_t& value, const char* list_file,
                            colour_set colours, bool offer_none) {
    // The lambdas capture this pointer by value; capturing the parameter by reference would tie
    // them to a name that ends with this call.
    int16_t* v = &value;
    return {keys,
            [place, v, list_file, offer_none] {
                // With offer_none, 0 and negative values show as "(None)"; without it, they are
                // looked up in the list like any other value.
                if (offer_none && *v <= 0)
                    print_field("(None)", place.column, place.row, place.end_column, value_colour);
                else
                    value_name(*v, list_file, place.column, place.row, place.end_column,
                               value_colour);
            },
            [v, list_file, colours, offer_none] {
                *v = pick_value(*v, list_file, colours, offer_none);
            },
            field_kind::list};
}

form_field flag_value_field(key_set keys, field_place place, uint32_t& value, const char* list_file,
                            colour_set colours) {
    uint32_t* v = &value;
    return {keys,
            [place, v, list_file] {
                flags_name(*v, list_file, place.column, place.row, place.end_column, value_colour);
            },
            [v, list_file, colours] { *v = pick_flag_value(*v, list_file, colours); },
            field_kind::list};
}

form_field flag_set_field(key_set keys, uint32_t& flags, const char* list_file,
                          colour_set colours) {
    uint32_t* f = &flags;
    // The null stands in place of the show function, so this field has no text of its own to print
    // and only opens the flag editor.
    return {keys, nullptr, [f, list_file, colours] { *f = edit_flags(*f, list_file, colours); },
            field_kind::flag_list};
}

form_field list_name_field(key_set keys, field_place place, char*& name, const char* list_file,
                           colour_set colours) {
    // Points at the record's pointer and not at the string, so a name replaced after the form was
    // built is still found. A null name shows as "(None)".
    char** n = &name;
    return {keys, shown_text(place, [n] { return std::string(*n ? *n : "(None)"); }).show,
            [n, list_file, colours] { pick_name(*n, list_file, colours); }, field_kind::list};
}

form_field spell_field(key_set keys, field_place place, int16_t& value, bool offer_n_entries) {
    int16_t* v = &value;
    // Only the show function of shown_text is used; editing goes to pick_spell.
    return {keys, shown_text(place, [v] { return spell_shown(*v); }).show,
            [v, offer_n_entries] { *v = pick_spell(*v, offer_n_entries); }, field_kind::list};
}
