/*
 * Lists the E or G resets that belong to one mobile reset and opens a small window to edit one of
 * them. edit_reset_group fills a list_screen with callbacks that fetch, describe, create, edit and
 * remove resets, then runs it. The two window forms write into the reset they are given and return
 * how they were left; the deletion itself is done by the list's remove callback.
 */
#include "resets/reset_group_editor.h"

#include <string>

#include "io/list_fields.h"
#include "objects/obj_class.h"
#include "objects/object_pickers.h"
#include "resets/reset_group.h"
#include "ui/editor_results.h"
#include "ui/form_fields.h"
#include "ui/list_screen.h"
#include "ui/owned_string.h"

namespace {

constexpr colour_set group_window_colours{8, 7, 9};
constexpr colour_set wear_location_colours{1, 7, 15};

// Only a positive vnum is looked up: 0 gives "#0: (Unknown)", as does a vnum without an object
// under its own number. An object that has no short description leaves nothing after the colon.
std::string object_line(const reset_class& reset) {
    const obj_class* obj = reset.argument1 > 0 ? find_object(reset.argument1) : nullptr;
    return "#" + std::to_string(reset.argument1) + ": " +
           (obj ? text_or_empty(obj->short_description) : "(Unknown)");
}

// The row is a parameter because the two windows start at different heights: top row 8 puts the
// object on row 10, top row 9 on row 11.
form_field object_field(reset_class& reset, int row) {
    return record_field("1", {34, row, 58}, reset.argument1, pick_object, print_object_ref, false);
}

const std::vector<form_leave_key> window_leave_keys{{"*", edit_delete}, {"\x1b", edit_leave}};

}  // namespace

int edit_equip_reset(reset_class& reset) {
    form f;
    f.window = form_window{21,
                           8,
                           60,
                           16,
                           group_window_colours,
                           "~1~. Object:\n~2~. Wear Location:\n~3~. Count:\n\n"
                           "~*~. Delete this Equipment Reset"};
    f.fields = {
        object_field(reset, 10),
        list_value_field("2", {41, 11, 58}, reset.argument3, "wearloc.lst", wear_location_colours),
        number_field("3", {33, 12, 58}, reset.argument2, 3)};
    f.leave_keys = window_leave_keys;
    return run_form(f);
}

// There is no field for argument3, since write_reset writes none for a G reset.
int edit_give_reset(reset_class& reset) {
    form f;
    f.window = form_window{21,
                           9,
                           60,
                           16,
                           group_window_colours,
                           "~1~. Object:\n~2~. Count:\n\n~*~. Delete this Give Reset"};
    f.fields = {object_field(reset, 11), number_field("2", {33, 12, 58}, reset.argument2, 3)};
    f.leave_keys = window_leave_keys;
    return run_form(f);
}

// Any letter but 'E' gets the give window and texts, while the letter itself still selects the
// group and the type of a new reset.
void edit_reset_group(reset_class& mob_reset, char letter) {
    const bool equipment = letter == 'E';
    list_screen<reset_class> screen;
    screen.window = {
        21,
        6,
        59,
        20,
        {8, 7, 15},
        equipment ? "Press 'C' to Add an Equipment Reset" : "Press 'C' to Add a Give Reset",
        equipment ? 23 : 26};
    screen.records = [&mob_reset, letter] { return reset_group(mob_reset, letter); };
    screen.line = object_line;
    // A new reset stands directly after its M reset, first of its group.
    screen.create = [&mob_reset, letter] { return new reset_class(letter, &mob_reset); };
    screen.after_create = created_line::first;
    screen.edit = equipment ? edit_equip_reset : edit_give_reset;
    screen.remove = [](reset_class& reset) { delete &reset; };
    run_list_screen(screen);
}
