/*
 * Shows the area's header in a window and edits it in place: the fields hold references to the
 * area's own members, so a change stands as soon as its field is edited and Esc undoes nothing.
 * The helpers each take a stock field and replace its show or edit step where the header needs its
 * own rule. edit_area_header puts the fields together and hands the form to run_form.
 */
#include "editors/area_header_form.h"

#include "base/owned_string.h"
#include "base/stored_text.h"
#include "model/area_class.h"
#include "pickers/list_fields.h"
#include "ui/editor_results.h"
#include "ui/form_fields.h"
#include "ui/prompts.h"

namespace {

constexpr colour_set header_colours{5, 13, 11};
// The flag picker's frame and hot-key colours; its text is always 7.
constexpr colour_set flag_picker_colours{13, 7, 11};

// A level typed as a number, shown as "ALL" while the range is "ALL".
form_field level_field(key_set keys, field_place place, int16_t& level, const area_class& area) {
    // The range is "ALL" when low_level holds level_all, whichever level this field edits, so both
    // level rows switch together.
    form_field field = number_field(keys, place, level, 2);
    field.show = [place, &level, &area] {
        if (area.low_level == level_all)
            print_field("ALL", place.column, place.row, place.end_column, value_colour);
        else
            print_int_field(level, place.column, place.row, place.end_column, value_colour);
    };
    return field;
}

// The file carries the author as one word in front of the name, so blanks are refused as
// they are typed.
form_field author_field(key_set keys, field_place place, char*& author) {
    form_field field = typed_text_field(keys, place, author, 8);
    field.edit = [place, &author] {
        replace_string(author, as_one_word(input_text(place.column, place.row, author, 8, true)));
    };
    return field;
}

// The stock edit step is copied into the new one before it is replaced, as the new one calls it
// first. Any number is_area_number refuses, too low as well as too high, becomes
// highest_area_number.
form_field clamped_area_number_field(key_set keys, field_place place, int16_t& number) {
    form_field field = number_field(keys, place, number, 3);
    field.edit = [edit = field.edit, &number] {
        edit();
        if (!is_area_number(number)) number = highest_area_number;
    };
    return field;
}

}  // namespace

void edit_area_header(area_class& area) {
    form f;
    f.window = form_window{20,
                           8,
                           58,
                           18,
                           header_colours,
                           "~1~. Area Name:\n~2~. Author:\n~3~. Level Range(Low):\n"
                           "~4~. Level Range(High):\n~A~. Set Level Range to 'All'\n"
                           "~5~. Area Flags:\n~6~. Area Number(For Creates):"};
    // "A" changes low_level only; high_level keeps its number behind the "ALL".
    f.fields = {
        typed_text_field("1", {36, 10, 57}, area.name, 20),
        author_field("2", {33, 11, 57}, area.author),
        level_field("3", {43, 12, 57}, area.low_level, area),
        level_field("4", {44, 13, 57}, area.high_level, area),
        {"Aa", nullptr, [&area] { area.low_level = level_all; }},
        list_value_field("5", {37, 15, 56}, area.area_flags, "areaflag.lst", flag_picker_colours),
        clamped_area_number_field("6", {51, 16, 57}, area.area_number),
    };
    f.leave_keys = {{"\x1b", edit_leave}};
    run_form(f);
}
